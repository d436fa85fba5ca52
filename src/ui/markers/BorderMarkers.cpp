/*
 * Gives each kind of border marker its picture, its scene object and its own reasons to be hidden.
 * The canvas calls Initialize with a record and later asks ExtraVisibilityConditions in its
 * passes; the answers are read from the record at that moment, so a change of state takes effect
 * without an event. The roamer's marker also redraws itself, for a new season skin and for its
 * countdown.
 */
#include "ui/markers/BorderMarkers.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "progression/seasons/SeasonSkinController.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerOperation.h"
#include "state/records/PlayerRoamer.h"
#include "state/records/PlayerUnit.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "ui/labels/RoamerLabel.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/gifts/SceneGift.h"
#include "world/operations/SceneOperation.h"
#include "world/roamers/SceneRoamer.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {

void BuildingBorderMarker::Initialize(const MarkerRecord& newRecord) {
    const auto* building = Take<PlayerBuilding>(newRecord, "building");
    if (!building) return;
    const BuildingConfig* config = gameConfig->buildingsConfig.FindConfig(building->buildingType);
    // Set on each use, because a marker from the pool still carries the picture of its previous
    // building.
    spriteImage->SetSprite(config ? config->iconSpriteWithColor : "");
}

// The same test that the canvas makes before it hands out the marker; once it fails, the marker
// returns to the pool.
bool BuildingBorderMarker::ExtraVisibilityConditions() const {
    const auto* building = RecordAs<PlayerBuilding>(Record());
    return building && building->IsBuilt();
}

SceneObject* BuildingBorderMarker::FindSceneObject() const {
    return buildingTools->FindSceneBuilding(RecordAs<PlayerBuilding>(Record()));
}

void UnitBorderMarker::Initialize(const MarkerRecord& newRecord) {
    const auto* unit = Take<PlayerUnit>(newRecord, "unit");
    if (!unit) return;
    const UnitConfig* config = gameConfig->unitsConfig.FindConfig(unit->Unitname());
    spriteImage->SetSprite(config ? config->unitSprite : "");
}

bool UnitBorderMarker::ExtraVisibilityConditions() const {
    const auto* unit = RecordAs<PlayerUnit>(Record());
    return unit && unit->IsBuilt() && unit->state != PlayerUnitState::IdleAtBuilding &&
           unit->state != PlayerUnitState::Work;
}

SceneObject* UnitBorderMarker::FindSceneObject() const {
    // The record must hold a unit, as it is dereferenced here; the building lookup passes its
    // pointer on instead.
    return unitTools->FindSceneUnit(*RecordAs<PlayerUnit>(Record()));
}

void PrioOpBorderMarker::Initialize(const MarkerRecord& newRecord) {
    Take<PlayerOperation>(newRecord, "operation");
}

bool PrioOpBorderMarker::ExtraVisibilityConditions() const {
    const auto* operation = RecordAs<PlayerOperation>(Record());
    // Without an operation this does not object, and the canvas decides by the scene object alone.
    // A finished operation hides its marker, which is destroyed once the scene object is gone.
    return !operation || operation->state != PlayerOperationState::Finished;
}

SceneObject* PrioOpBorderMarker::FindSceneObject() const {
    return gameController->FindSceneOperation(RecordAs<PlayerOperation>(Record()));
}

void GiftBorderMarker::Initialize(const MarkerRecord& newRecord) {
    Take<PlayerGift>(newRecord, "gift");
}

SceneObject* GiftBorderMarker::FindSceneObject() const {
    return gameController->FindSceneGift(RecordAs<PlayerGift>(Record()));
}

void RoamerBorderMarker::Initialize(const MarkerRecord& newRecord) {
    Take<PlayerRoamer>(newRecord, "roamer");
}

bool RoamerBorderMarker::ExtraVisibilityConditions() const {
    const auto* roamer = RecordAs<PlayerRoamer>(Record());
    return roamer && roamer->interactable;
}

SceneObject* RoamerBorderMarker::FindSceneObject() const {
    return gameController->FindSceneRoamer(RecordAs<PlayerRoamer>(Record()));
}

void RoamerBorderMarker::Awake() {
    seasonSkinController->OnSkinChanged.Subscribe(this, &RoamerBorderMarker::RedrawIcon);
    // The event reports later changes only, so the first icon is drawn here.
    RedrawIcon();
}

void RoamerBorderMarker::RedrawIcon() {
    // Without skin data the current icon stays.
    if (const auto* skin = seasonSkinController->GetIceCreamTruckData())
        icon->SetSprite(skin->icon);
}

void RoamerBorderMarker::Update() {
    const auto* roamer = RecordAs<PlayerRoamer>(Record());
    const auto countdown = roamer ? RoamerLabel::CountdownOf(*roamer) : std::nullopt;
    // Compares the middles: in a parent 800 high, a marker 100 high at y = 300 has its middle at
    // 350, which is above 400, and uses the bottom text. At y = 350 it uses the top one.
    const bool isInUpperHalf = y() + height() / 2 < parentItem()->height() / 2;
    textTimeLeftBottom->setVisible(countdown && isInUpperHalf);
    textTimeLeftTop->setVisible(countdown && !isInUpperHalf);
    // The hidden text may be stale, but is set in the same call that shows it.
    if (countdown) (isInUpperHalf ? textTimeLeftBottom : textTimeLeftTop)->SetText(*countdown);
}

}  // namespace vusk

#include "moc_BorderMarkers.cpp"
