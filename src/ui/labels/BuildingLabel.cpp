/*
 * Supplies the state that a building's face draws: picture, badges, construction progress and the
 * closing flash. Start subscribes to the events that can alter the badges; they only drop the
 * cached answer through UpdateUI, and GetBadges works out a new one when next asked. LateUpdate
 * watches the record for the moment at which construction ends, which starts the flash that
 * BuildFinishedProgress measures.
 */
#include "ui/labels/BuildingLabel.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/RecordExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Time.h"
#include "screens/main/MainView.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerUnit.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/VuskSelection.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

constexpr double BuildFinishedSeconds = 3;
/// From the label's place to the building's gate, at scale 1.
constexpr Vector2d ParkingLotOffset{0, 40};

// Halfway between the keys, at zoom 14, the badges have alpha 0.5.
const AnimationCurve CurveCornerIconsAlphaForZoom = AnimationCurve::Linear({{13.6, 0}, {14.4, 1}});

// Other unit states leave the cached badges in place.
bool ChangesBadges(PlayerUnitState state) {
    return state == PlayerUnitState::IdleAtBuilding || state == PlayerUnitState::MoveToOp ||
           state == PlayerUnitState::Patrol || state == PlayerUnitState::MoveAwayFromOp;
}

}  // namespace

BuildingLabel::BuildingLabel(std::shared_ptr<PlayerBuilding> record)
    : playerBuilding(std::move(record)) {}

void BuildingLabel::Awake() {
    // Without a config the label still works, but its sprite name stays empty.
    if (const auto* config = gameConfig->buildingsConfig.FindConfig(playerBuilding->buildingType))
        sprite = config->iconSpriteWithColor;
    else Log::Error("No picture for the label of a {}", playerBuilding->buildingType);
}

void BuildingLabel::Start() {
    buildingUpgradeTools->OnBuildingUpgrade.Subscribe(this, &BuildingLabel::UpdateUI);
    gameController->OnFinishWaitTime.Subscribe(this, &BuildingLabel::UpdateUI);
    gameController->OnUnitStateChanged.Subscribe(this, [this](SceneUnit&, PlayerUnitState state) {
        if (ChangesBadges(state)) UpdateUI();
    });
    // When there is no main view at this point, the label does not follow changes of view mode.
    if (MainView* mainView = gameController->GetMainView())
        mainView->OnViewModeChanged.Subscribe(this, &BuildingLabel::UpdateUI);
    UpdateUI();
    // A building that is already built when its label starts gets no flash.
    wasFinishedLastFrame = playerBuilding->IsBuilt();
}

void BuildingLabel::LateUpdate() {
    // Converted anew each frame, so a pinned label keeps its place if the map's conversion
    // changes.
    if (staticCoords) SetPosition(vuskMap->GeoToWorldPosition(*staticCoords));
    // Gets past this line once at most, in the first frame that finds the building finished; the
    // flag is never lowered again.
    if (wasFinishedLastFrame || !playerBuilding->IsBuilt()) return;
    wasFinishedLastFrame = true;
    if (!isSpawnPreview) buildFinishedTime = Time::Game();
    UpdateUI();
}

Vector2d BuildingLabel::ParkingLotPosition() const {
    // The offset shrinks with the label: at scale 0.6 it is 24 pixels down instead of 40.
    return AnchoredPosition() + ParkingLotOffset * Scale();
}

void BuildingLabel::SetIsSpawnPreview(bool value) {
    isSpawnPreview = value;
    UpdateUI();
}

std::vector<SnapTargetId> BuildingLabel::SnapTargets() const {
    // Starts from the targets added at run time, which the override would otherwise hide.
    auto targetIds = AbstractVuskLabel::SnapTargets();
    if (playerBuilding->buildingType == BuildingType::Hospital)
        targetIds.push_back(SnapTargetId::HospitalInMap);
    if (playerBuilding->buildingType == BuildingType::Firestation)
        targetIds.push_back(SnapTargetId::FirestationInMap);
    return targetIds;
}

void BuildingLabel::OnCheckHotspotTutorialSelectable() {
    // Only takes selectability away; a step that asks for a building does not give it back here.
    if (!tutorialInteractionController->IsClickMapBuilding()) SetIsSelectable(false);
}

std::string BuildingLabel::DebugText() const {
    return fmt::format("{} i:{}", playerBuilding->guid,
                       buildingTools->GetBuildingSpawnIndex0Based(playerBuilding.get()));
}

bool BuildingLabel::FitsSelectedUnit() const {
    const SceneUnit* unit = VuskSelection::Current().selectedUnit;
    // A unit in the selection counts only while it also reports itself selected. Otherwise the
    // data is null and nothing fits.
    const UnitsData* data = unit && unit->IsSelected() ? unit->playerUnit->Data2() : nullptr;
    return data && gameController->CanSetBase(*playerBuilding, *data, unit->playerUnit.get());
}

bool BuildingLabel::FitsPurchase() const {
    const MainView* mainView = gameController->GetMainView();
    return mainView && mainView->GetMainViewMode() == MainViewMode::SpawnUnit &&
           gameController->CanSetBase(playerBuilding.get(),
                                      VuskSelection::Current().spawnPurchase.get());
}

BuildingLabel::Badges BuildingLabel::GetBadges() const {
    // Whatever changes an input of the badges has to lead to UpdateUI, or this old answer stays.
    if (badges) return *badges;
    const bool isFull = buildingUpgradeTools->FindIsBuildingFull(*playerBuilding);
    const bool fitsPurchase = FitsPurchase();
    const bool canTake = !isFull && (fitsPurchase || FitsSelectedUnit()) && !isSpawnPreview;
    const bool hasIdleUnit = gameController->HasIdleUnit(*playerBuilding);
    // The two badges never show together. With room, an idle unit and no candidate, only idleUnit
    // is set; once a selected unit fits, canTake switches to capacity. A full building without an
    // idle unit shows neither.
    badges = {.capacity = (!isFull && !hasIdleUnit) || canTake,
              .idleUnit = hasIdleUnit && !canTake && !fitsPurchase && !isSpawnPreview};
    return *badges;
}

float BuildingLabel::BadgesAlpha() const {
    return CurveCornerIconsAlphaForZoom.Evaluate(Zoom());
}

std::optional<BuildingLabel::Construction> BuildingLabel::GetConstruction() const {
    if (playerBuilding->IsBuilt()) return std::nullopt;
    // The share counts down: a building that is a quarter done has 0.75 left.
    return Construction{
        VuskExtensions::ToTimeUtcLeftStringShort(playerBuilding->PurchaseTimeFinishUtc()),
        1 - VuskExtensions::GetBuildProgressFloat(*playerBuilding)};
}

std::optional<float> BuildingLabel::BuildFinishedProgress() const {
    // Ends by itself: 1.5 seconds in, the answer is 0.5, and from 3 seconds on there is none.
    if (!buildFinishedTime || Time::Game() >= *buildFinishedTime + BuildFinishedSeconds)
        return std::nullopt;
    return static_cast<float>((Time::Game() - *buildFinishedTime) / BuildFinishedSeconds);
}

}  // namespace vusk
