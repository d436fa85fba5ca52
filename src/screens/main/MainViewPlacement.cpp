/*
 * Turns a purchase into a building or a unit on the map. A building takes two steps: the tap
 * starts a search for the location, the rules judge the result, and a preview then waits for the
 * player to confirm; a unit goes straight into the tapped building. The purchase travels between
 * the steps in VuskSelection, so RequestSpawnBuilding or RequestSpawnUnit has to come before
 * placing, and the methods here clear it only after the object has been created. Moved buildings
 * take the same path, but keep their build time and bring their units along.
 */
#include "screens/main/MainViewPlacement.h"

#include "backend/shop/ShopController.h"
#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/NumberExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/geocoding/IReverseGeocodingService.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "progression/achievements/AchievementController.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewCommands.h"
#include "screens/main/MainViewHud.h"
#include "screens/panels/PurchaseCommands.h"
#include "screens/panels/VerifyPlacementCommands.h"
#include "state/SaveGame.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/TutorialTasks.h"
#include "ui/VuskSelection.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/labels/BuildingLabel.h"
#include "ui/labels/LabelFactory.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

using Reason = AnimationCanvas::InvalidPositionReason;
using Refusal = BuildingSiteRules::Refusal;

constexpr int CoordinateDecimals = 7;
constexpr float PreviewZoom = 16;

// The clock is read once for both ends, so start and finish lie exactly the given seconds apart
// after truncation. With 90 seconds at 12:00:00.7, the record runs from 12:00:00 to 12:01:30.
void StartBuildTime(PurchaseTime& record, int seconds) {
    const DateTime now = VuskDateTime::UtcNow();
    record.purchaseDuration = seconds;
    record.purchaseTimeStartUtc = VuskExtensions::TruncateToSecond(now);
    record.purchaseTimeFinishUtc = VuskExtensions::TruncateToSecond(now.AddSeconds(seconds));
}

/// What was relocated is not built a second time.
void KeepBuildTime(PurchaseTime& record, const UnplacedPurchase& purchase) {
    // Overwrites the whole time record, so it must run after StartBuildTime. Only the PurchaseTime
    // part of a building or unit is assigned; its other fields stay.
    if (purchase.purchaseTimeOverride) record = *purchase.purchaseTimeOverride;
}

}  // namespace

// Buildings

void MainViewPlacement::RequestSpawnBuilding(const std::shared_ptr<UnplacedPurchase>& purchase) {
    // A missing purchase and one that is not for a building both end up without a type and are
    // refused together.
    const auto type = purchase ? purchase->GetBuildingType() : std::nullopt;
    if (!type) return Log::Error("There is no building to place.");
    spawnBuildingType = *type;
    VuskSelection::Current().spawnPurchase = purchase;
    // The mode changes last, so that everything it redraws already finds the type and the
    // purchase.
    view.ChangeViewMode(MainViewMode::SpawnBuilding);
}

// Starts the search for a site; nothing is built yet. OnFeaturesFound continues when the answer
// arrives.
void MainViewPlacement::PlaceNewBuilding(Vector2d coords) {
    // Only one search runs at a time, so a second tap cannot overtake the first.
    if (isSearchingBuildingFeatures)
        return Log::Warning(
            "Already searching for building features. Wait until previous search is finished.");
    if (!VuskSelection::Current().spawnPurchase)
        return Log::Error("There is no building to place.");

    audio->Play(Clips::PlaceBuilding);
    view.ChangeViewMode(MainViewMode::VerifySpawnBuildingPosition);
    // While the search runs, the accept button is disabled and only cancelling has an effect.
    // OnFeaturesFound replaces this callback once there is a site to confirm.
    view.Commands().VerifyPlacement().SetCallback([this](bool success) {
        if (!success) PlaceNewBuildingUnsuccessful(true, false);
    });
    SetIsSearchingBuildingFeatures(true);
    // The search itself is not stopped. If this flag is off when the answer comes, the answer only
    // ends the searching state and is then dropped.
    isSearchWanted = true;
    reverseGeocodingService->SearchForFeaturesAsync(
        coords,
        Guard(this,
              [this, coords](const VuskLocation& location, const Features& features) {
                  // Ends the searching state before the result is handled, so a new search is
                  // possible even when the result is dropped or refused.
                  SetIsSearchingBuildingFeatures(false);
                  if (isSearchWanted) OnFeaturesFound(coords, location, features);
              }),
        false);
}

// Keeps the flag, the accept button and the HUD in step; changing the flag alone would leave the
// button in the wrong state.
void MainViewPlacement::SetIsSearchingBuildingFeatures(bool value) {
    isSearchingBuildingFeatures = value;
    view.Commands().VerifyPlacement().SetIsButtonAcceptInteractable(!value);
    view.Hud().SetSearchingForSite(value);
}

void MainViewPlacement::OnFeaturesFound(Vector2d tapped, const VuskLocation& location,
                                        const Features& features) {
    // The purchase is read again because the selection may have changed while the search was
    // running.
    const auto purchase = VuskSelection::Current().spawnPurchase;
    if (!purchase) return Log::Error("There is no building to place.");
    // The rules get both the tapped point and the one the search returned. From here on only the
    // returned point is used, for the preview as well as for the building.
    const auto verdict =
        rules.Check(*purchase, spawnBuildingType, tapped, location.coords, features);
    if (verdict.refusal) return Refuse(*verdict.refusal);

    ShowPreview(location.coords);
    TutorialTasks::Complete(Tutorial3Task::_4_PlaceFirstBuildingOnMap);
    vuskMap->Focus(location.coords, true, true, PreviewZoom);
    // The lambda copies the verdict, location and features, since the player answers long after
    // this method has returned and its parameters are gone.
    view.Commands().VerifyPlacement().SetCallback(
        [=, this](bool success) { Confirm(success, verdict.playArea, location, features); });
}

// Leaves the verification first and then tells the player why. BuildingNearby is the one refusal
// without a text: it is logged, and the player hears only the error sound.
void MainViewPlacement::Refuse(Refusal refusal) {
    PlaceNewBuildingUnsuccessful(false, true);
    switch (refusal) {
    case Refusal::SameTypeNearby:
        Log::Error("Building too close to building of same type.");
        return animationCanvas->TextInvalidSpawnPosition(Reason::TooCloseToBuildingOfSameType);
    case Refusal::InvalidTerritory:
        Log::Error("Cannot place building on invalid territory.");
        return animationCanvas->TextInvalidSpawnPosition(Reason::InvalidCountry);
    case Refusal::TooFarFromRoad:
        Log::Error("Spawn position too far away from requested position. Cannot spawn.");
        return animationCanvas->TextInvalidSpawnPosition(
            Reason::SpawnPositionTooFarFromRequestedPosition);
    case Refusal::BuildingNearby:
        return Log::Error("Building already exists at close position. Cannot spawn.");
    case Refusal::Undiscovered:
        Log::Error("Cannot place building on undiscovered cell.");
        return animationCanvas->TextInvalidSpawnPosition(Reason::OnUndiscoveredCell);
    case Refusal::AreaFull:
        Log::Error("Max buildings per area. Cannot spawn more than {} buildings per area.",
                   gameConfig->MaxBuildingsPerArea());
        return animationCanvas->TextMaxBuildingsPerArea();
    }
}

// The record made here exists only for the label and is never passed to the spawn controller. The
// old preview is cleared first, so there is one label at most. Without a label factory the view is
// still told about the site.
void MainViewPlacement::ShowPreview(Vector2d coords) {
    ClearBuildingPreview();
    auto preview = std::make_shared<PlayerBuilding>();
    preview->coords = coords;
    preview->buildingType = spawnBuildingType;
    preview->guid = BuildingTools::NewGuid();
    if (LabelFactory* factory = sceneObjects->GetLabelFactory()) {
        labelBuildingPositionPreview = factory->Create(preview);
        labelBuildingPositionPreview->SetStaticCoords(coords);
        labelBuildingPositionPreview->SetIsSpawnPreview(true);
    }
    view.OnSpawnBuildingPreview(spawnBuildingType, coords);
}

// May be called when no preview exists; the view is notified either way.
void MainViewPlacement::ClearBuildingPreview() {
    if (labelBuildingPositionPreview) labelBuildingPositionPreview->Destroy();
    labelBuildingPositionPreview = nullptr;
    view.OnClearBuildingPreview();
}

void MainViewPlacement::Confirm(bool success, int playArea, const VuskLocation& location,
                                const Features& features) {
    Log::Info("success: {}", success ? "True" : "False");
    if (!success) return PlaceNewBuildingUnsuccessful(true, false);
    // The building is created while the purchase is still selected, and the screen returns to
    // Normal afterwards.
    PlaceNewBuildingInternal(location.coords, playArea, location, features);
    view.ChangeViewMode(MainViewMode::Normal, true);
}

// Where the player ends up depends on the tutorial. While the step of placing the first building
// is active, the screen goes back to SpawnBuilding for another try. That step completes only after
// the rules accept a site, so a refused first site leads there too. Otherwise the placement ends
// in Normal with the inventory highlighted, after the tutorial has been told if its confirm step
// was active.
void MainViewPlacement::PlaceNewBuildingUnsuccessful(bool forceUpdate, bool playDefaultErrorSound) {
    if (TutorialTasks::IsActive(Tutorial3Task::_4_PlaceFirstBuildingOnMap)) {
        view.ChangeViewMode(MainViewMode::SpawnBuilding);
    } else {
        if (TutorialTasks::IsActive(Tutorial3Task::_4_ConfirmPlaceFirstBuildingOnMap))
            tutorialGate->AbortPlacement();
        view.ChangeViewMode(MainViewMode::Normal, forceUpdate);
        view.Commands().Purchase().HighlightInventory();
    }
    if (playDefaultErrorSound) audio->Play(Clips::DefaultError);
}

// The local copy of the purchase keeps it alive to the end, even after it has left the shop list
// and the selection.
std::shared_ptr<PlayerBuilding> MainViewPlacement::PlaceNewBuildingInternal(
    Vector2d spawnCoords, int playArea, const VuskLocation& location, const Features& features) {
    const auto purchase = VuskSelection::Current().spawnPurchase;
    const auto saveGame = gameController->GetSaveGame();
    if (!purchase || !saveGame) {
        Log::Error("There is no building to place.");
        return nullptr;
    }
    Log::Info("PlaceNewBuildingInternal: {}, saveGame.PlayAreaCount: {}", spawnCoords,
              playAreasController->PlayAreaCount());

    auto building = SpawnBuilding(spawnCoords, playArea, purchase->guid);
    // SpawnBuilding has just started a fresh build time; a relocated building gets its old one
    // back here.
    KeepBuildTime(*building, *purchase);
    // The search may return no features; the names are then left at their defaults.
    const VuskLocationFeatures names = features.value_or(VuskLocationFeatures{});
    // The home base takes its names from the first building that supplies a country. As long as
    // the country is empty, the next building fills it in, and later ones change nothing.
    if (Text::IsNullOrEmpty(saveGame->homeBaseCountryName)) {
        saveGame->homeBaseCountryName = names.countryName;
        saveGame->homeBaseTwoLetterCode = names.twoLetterCode;
        saveGame->homeBaseCityName = names.cityName;
    }
    building->streetName = location.streetName;
    building->cityName = names.cityPart;
    building->fullCityName = names.cityName;
    shopController->RemovePurchaseFromList(purchase);

    // The stat only rises when it is behind the number of buildings, so putting a relocated
    // building back is not counted twice. With a stat of 3 and 4 buildings it goes up by one; with
    // 4 and 4 it stays.
    if (achievementController->GetStatValue(AchievementTask::OwnXBuildings) <
        std::ssize(saveGame->buildings))
        achievementController->Increment(AchievementTask::OwnXBuildings, 1);
    audio->Play(Clips::BuildBuilding);
    TutorialTasks::Complete({Tutorial3Task::_4_ConfirmPlaceFirstBuildingOnMap,
                             Tutorial3Task::_4_ClickFirstBuildingInInventory});

    // The units come after the building, because they need its guid and play area.
    if (purchase->itemCategory == ShopItemCategory::Buildings &&
        purchase->addReason == InventoryAddReason::BuildingRelocate)
        SpawnRelocatedUnits(*building);
    VuskSelection::Current().spawnPurchase = nullptr;
    return building;
}

// Only the linked units that SelectUnitsToMoveIn picks are spawned; the purchases of the others
// stay in the shop list.
void MainViewPlacement::SpawnRelocatedUnits(const PlayerBuilding& building) {
    const auto linked = shopController->FindUnitsLinkedToRelocatedBuilding(building.playArea);
    for (const auto& purchase : buildingTools->SelectUnitsToMoveIn(building, linked)) {
        const UnitsData& data = *gameController->FindUnitData(purchase.get());
        // SpawnUnit begins a new build time, which is replaced at once by the one the unit had
        // before the move.
        KeepBuildTime(*SpawnUnit(building.coords, data, &building, purchase->guid), *purchase);
        shopController->RemovePurchaseFromList(purchase);
    }
}

// The type comes from the last RequestSpawnBuilding, not from a parameter.
std::shared_ptr<PlayerBuilding> MainViewPlacement::SpawnBuilding(Vector2d coords, int playArea,
                                                                 const std::string& guid) {
    auto building = std::make_shared<PlayerBuilding>();
    building->buildingType = spawnBuildingType;
    building->coords = VuskExtensions::ToLowerPrecision(coords, CoordinateDecimals);
    building->playArea = playArea;
    // The duration is worked out before Create, so the new building is not yet among the existing
    // ones.
    StartBuildTime(*building, buildingTools->GetNextBuildingDuration(spawnBuildingType, playArea));
    spawnController->Create(building, guid);
    return building;
}

// Units

void MainViewPlacement::RequestSpawnUnit(const std::shared_ptr<UnplacedPurchase>& purchase) {
    if (!purchase) return Log::Error("There is no unit to place.");
    VuskSelection::Current().spawnPurchase = purchase;
    view.ChangeViewMode(MainViewMode::SpawnUnit);
}

// Needs no confirmation: the tapped building either qualifies as a base and gets the unit at once,
// or the placement is aborted.
void MainViewPlacement::PlaceNewUnit(SceneBuilding& building) {
    const auto purchase = VuskSelection::Current().spawnPurchase;
    if (!purchase) return Log::Error("There is no unit to place.");
    const UnitsData* data = gameController->FindUnitData(purchase.get());
    // The highlight alone does not stop a tap on an unsuitable building, so the rule is checked
    // again here.
    if (!data || !gameController->CanSetBase(building.playerBuilding.get(), purchase.get())) {
        Log::Warning("Cannot set {} as base for {}", building.playerBuilding->ToString(),
                     purchase->ToString());
        return view.TryAbortSpawnUnitAndChangeToNormal();
    }

    SpawnUnit(building.Coords(), *data, building.playerBuilding.get(), purchase->guid);
    audio->Play(Clips::CarToGarage);
    // Catches up by as many steps as are missing, unlike the single step for buildings. With a
    // stat of 2 and 5 units it increments three times; with a stat at or above the number of units
    // it does nothing.
    for (auto owned = achievementController->GetStatValue(AchievementTask::OwnXUnits);
         owned < std::ssize(gameController->GetSaveGame()->units); ++owned)
        achievementController->Increment(AchievementTask::OwnXUnits, 1);
    shopController->RemovePurchaseFromList(purchase);
    animationCanvas->InventoryUnit(building, *data);
    view.ChangeToNormal();
    TutorialTasks::Complete(Tutorial3Task::_6_AssignSecondUnitToDepot);
    VuskSelection::Current().spawnPurchase = nullptr;
    building.ClickHighlight();
}

// Used both for bought units and for those that move with a building. A null building is accepted
// with a warning; the unit then has no home guid, and its build time is worked out for play area
// 0.
std::shared_ptr<PlayerUnit> MainViewPlacement::SpawnUnit(Vector2d coords, const UnitsData& data,
                                                         const PlayerBuilding* playerBuilding,
                                                         const std::string& guid) {
    if (!playerBuilding)
        Log::Warning(
            "playerBuilding == null. This may only happen during the tutorial before a building "
            "was placed.");
    auto unit = std::make_shared<PlayerUnit>();
    unit->dataId = data.id;
    if (playerBuilding) unit->playerBuildingGuid = playerBuilding->guid;
    unit->coords = VuskExtensions::ToLowerPrecision(coords, CoordinateDecimals);
    StartBuildTime(
        *unit, unitTools->GetNextUnitDuration(data, playerBuilding ? playerBuilding->playArea : 0));
    spawnController->Create(unit, guid);
    // Evaluated after Create, so that the new unit is included.
    gameController->EvaluateDiverseBuildingsAndUnits();
    return unit;
}

// While the tutorial locks this interaction, nothing happens and the placement goes on. Otherwise
// the screen returns to Normal with the error sound and a general message.
void MainViewPlacement::TryAbort(UserInteraction abort) {
    if (tutorialGate->IsLocked(abort)) return;
    view.ChangeToNormal();
    audio->Play(Clips::DefaultError);
    animationCanvas->TextInvalidSpawnPosition(Reason::Unkown);
}

}  // namespace vusk
