/*
 * Drives the main tutorial by tying its steps to the map, the shop, the operations and the
 * vehicles. It starts once a start has been requested and an unfinished save game is present. Each
 * activated step goes through OnAfterActivateStep() to React(), which sets the scene, while map
 * and shop events, callbacks and finished steps move things on. Update() also passes over steps
 * whose result already exists, so that a resumed game doesn't get stuck. Much of the code
 * therefore checks the save game before it creates anything, as a step can be activated more than
 * once.
 */
#include "tutorial/Tutorial3Controller.h"

#include "backend/shop/ShopController.h"
#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/geocoding/VuskLocationFeatures.h"
#include "map/location/LocationHelper.h"
#include "map/view/CameraFollowUnit.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/device/location/RegionInfo.h"
#include "platform/toolkit/Fingers.h"
#include "screens/main/MainView.h"
#include "screens/popups/PopupInspectUnit.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/operations/TutorialOperationsController.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

using enum Tutorial3Task;

// Index of the area that the tutorial creates, and in which it looks for purchases still to be
// placed.
constexpr int FirstArea = 0;
constexpr float FiretruckZoom = 17.4F;
/// The gift vehicle is ready at once.
constexpr double FirstUnitBuildSeconds = 0.001;
constexpr int DefaultSecondOpSeconds = 5;
constexpr float SecondOpFocusDelay = 1;
constexpr int OperationsAfterTutorial = 3;

}  // namespace

Tutorial3Controller::Tutorial3Controller() : AbstractTutorialController(TutorialSteps::Main()) {}

bool& Tutorial3Controller::FinishedFlag() const {
    return saveGame->isTutorial3Finished;
}

int* Tutorial3Controller::SavedStepIndex() const {
    return &saveGame->tutorial3StepIndex;
}

// A finished tutorial counts whatever its step index says; without a save game the answer is
// false.
bool Tutorial3Controller::HasFinishedFirstStep() const {
    return saveGame && (TutorialStepIndex() > 0 || IsFinished());
}

// Starting and finishing

void Tutorial3Controller::Awake() {
    AbstractTutorialController::Awake();
    // The request and the save game can arrive in either order. The flag remembers the request,
    // and both this handler and OnSaveGameLoaded() try to start.
    gameController->OnRequestTutorialStart.Subscribe(this, [this] {
        isTutorialStartRequested = true;
        TryStartTutorial();
    });
    // The map also moves when code focuses it, as React() does on entering this very step. Asking
    // for a finger on the screen keeps that movement from completing the step.
    vuskMap->OnChangePosition.Subscribe(this, [this] {
        if (fingers->Count() > 0) CompleteTask(_2_TouchToMoveMap);
    });
    vuskMap->OnChangeZoom.Subscribe(this, [this] { CompleteTask(_2_TouchToZoom); });
    // A new request to place the building while the inventory step is active leads back to the
    // placing step. The distance is worked out from both step positions, so it stays right if
    // steps are added between them.
    shopController->OnRequestPlacePurchase.Subscribe(this, [this] {
        if (IsActive(_4_ClickFirstBuildingInInventory))
            StepBack(StepIndex(_4_ClickFirstBuildingInInventory) -
                     StepIndex(_4_PlaceFirstBuildingOnMap));
    });
}

void Tutorial3Controller::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    // The base handler goes first, as the start attempt below depends on the save game.
    AbstractTutorialController::OnSaveGameLoaded(loaded);
    TryStartTutorial();
}

void Tutorial3Controller::TryStartTutorial() {
    if (!isTutorialStartRequested || !IsUnfinished()) return;
    if (saveGame && saveGame->isTutorial2Finished)
        return Log::Error(
            "Tried to start Tutorial3 even though Tutorial2 was already finished. Not starting "
            "Tutorial3.");
    TryStartTutorialDelayed();
}

// Giving up the placement counts as completing the confirm step. In the task order the inventory
// step comes next, and from there a new placement request leads back, as set up in Awake().
void Tutorial3Controller::AbortPlacement() {
    CompleteTask(_4_ConfirmPlaceFirstBuildingOnMap);
}

void Tutorial3Controller::OnFinishStep(const TutorialStep& step, int stepIndex) {
    AbstractTutorialController::OnFinishStep(step, stepIndex);
    SceneUnit* truck = SceneFiretruck();
    if (!truck) return;

    const SceneBuilding* station = SceneFirestation();
    // The new station becomes the truck's home: the guid is stored in the save game record, and
    // the scene unit drives there.
    if (GetStepTask(step) == _4_ClickFirstBuildingInInventory && station) {
        truck->playerUnit->playerBuildingGuid = station->playerBuilding->guid;
        truck->MoveTo(station->playerBuilding.get());
    } else if (GetStepTask(step) == _3_WaitForFirstOpFinished && saveGame->tutorialOp) {
        // The truck was spawned at the operation's position plus this offset, so minus the offset
        // sends it off to the opposite side.
        truck->MoveAwayFromTutorial(saveGame->tutorialOp->coords -
                                    OperationsController::TutorialUnitOffset);
    }
}

void Tutorial3Controller::OnFinishTutorial() {
    AbstractTutorialController::OnFinishTutorial();
    SpawnRegularOps(OperationsAfterTutorial);
}

// Spawns one operation after another: the next is requested only from the callback of the one
// before. A count of 3 leads to calls with 2, 1 and 0, and the last returns at once.
void Tutorial3Controller::SpawnRegularOps(int count) {
    if (count <= 0) return;
    operationsController->SpawnRegularOpWithRetry(
        Guard(this, [this, count](const auto& /*op*/) { SpawnRegularOps(count - 1); }));
}

// What the game does at a step

void Tutorial3Controller::OnAfterActivateStep(const TutorialStep& step) {
    // Has to come before React(), which may spawn a new follower and overwrite the handle to the
    // old one.
    StopFollowing();
    if (step.HasCurrencyBonus()) ShowTutorialReward(step.currencyBonusId);
    React(GetStepTask(step));
    // Both calls are made at every step, with false as well, so that a step that doesn't use the
    // object can take back the highlight of an earlier one.
    sceneObjects->SetToForeground(FirstOperation(),
                                  step.ContainsInteraction(UserInteraction::ClickMapOp));
    sceneObjects->SetToForeground(SceneFirestation(),
                                  step.ContainsInteraction(UserInteraction::ClickMapFirestation));
}

// Sets the scene for a step that has just become active. Tasks that aren't listed need no
// preparation here. Because a resumed tutorial can enter at a later step, the branches must cope
// with operations, vehicles or purchases that already exist.
void Tutorial3Controller::React(Tutorial3Task task) {
    switch (task) {
    case _1_Welcome1: return Welcome();
    case _1_AskForGPS: return locationHelper->QueryLocation();
    case _2_TouchToMoveMap:
        vuskMap->Focus(gameController->StartLocation(), true, true, StreetZoom);
        return trackingController->TrackSelectHomeBase();
    case _2_ConfirmDefaultStartLocation: return RequestFirstArea();
    case _3_TapOnFirstOp: return ShowFirstOperation();
    case _3_SelectUnitForFirstOpInMap: return OfferFirstUnit();
    case _3_WaitForFirstOpFinished:
    case _5_PressHomeButton: return FollowFiretruck();
    case _3_CollectRewardForFirstOp: return Focus(FirstOperation());
    case _4_TapOnSecondOp: return ShowSecondOperation();
    case _4_PlaceFirstBuildingOnMap: PlacePurchase(); return SuggestBuildingSite();
    case _5_CollectExtraBonus: return GetMainView().ChangeToNormal();
    case _6_AssignSecondUnitToDepot: PlacePurchase(); return Focus(SceneFirestation());
    case _5_SelectDepotForFirstUpgrade:
    case _5_SelectDepotForFinishUpgrade:
    case _6_SelectDepotForSecondUnit:
    case _6_SelectDepotForFinishSecondUnit:
    case _7_SelectUnit1ForSecondOpInMap:
    case _7_SelectUnit2ForSecondOpInMap: return Focus(SceneFirestation());
    case _7_TapOnSecondOp1:
    case _7_TapOnSecondOp2:
    case _7_CollectRewardForSecondOp: return FocusOperation();
    default: return;
    }
}

void Tutorial3Controller::Welcome() {
    audio->RequestMusic();
    locationHelper->FallbackToCurrentCultureLocation(true);
    saveGame->isMetricUnits = LocationHelper::CurrentCultureRegion().isMetric;
    Log::Info("SetMetricOrImperial() - isMetricUnits: {}",
              saveGame->isMetricUnits ? "True" : "False");
}

// The step is completed in the callback, so it stays active until a location has arrived. The
// first location in the list is used, which therefore must not be empty.
void Tutorial3Controller::RequestFirstArea() {
    const auto addArea = [this](const std::vector<VuskLocationWithFeatures>& locations) {
        Log::Info("Successfully placed first area.");
        // Old areas are removed first, so that repeating the step leaves a single area at index 0.
        saveGame->areas.clear();
        playAreasController->AddNewArea(FirstArea, locations.front().Coords());
        CompleteTask(_2_ConfirmDefaultStartLocation);
    };
    playAreasController->RequestPlayAreaLocation(1, true, Guard(this, addArea), {});
    // The pin stands on the start location, which the player may have dragged or zoomed away.
    vuskMap->Focus(gameController->StartLocation(), true, true, StreetZoom);
}

// An operation that already exists is only shown again. Otherwise the vehicle is given in the
// spawn callback, because GiveFirstUnit() takes its position from the operation.
void Tutorial3Controller::ShowFirstOperation() {
    if (!saveGame->operations.empty()) return FocusOperation();
    tutorialOperationsController->SpawnTutorialOpAtStartLocation(Guard(this, [this] {
        GiveFirstUnit();
        FocusOperation();
    }));
}

void Tutorial3Controller::GiveFirstUnit() {
    const auto op = std::ranges::find_if(saveGame->operations, &PlayerOperation::isTutorialOp);
    const UnitsData* data = gameConfig->FindUnitData(TutorialUnits::Firetruck);
    // Any vehicle in the save game rules out a second gift. The operation is needed for the
    // position and the config data for the spawn.
    if (!saveGame->units.empty() || op == saveGame->operations.end() || !data) return;

    const auto unit = GetMainView().SpawnUnit(
        (*op)->coords + OperationsController::TutorialUnitOffset, *data, nullptr);
    unit->purchaseDuration = FirstUnitBuildSeconds;
    // Start and finish get the same moment, in whole seconds, so no building time lies between
    // them.
    unit->purchaseTimeStartUtc = unit->purchaseTimeFinishUtc =
        VuskExtensions::TruncateToSecond(VuskDateTime::UtcNow());
    if (SceneUnit* truck = SceneFiretruck()) truck->MoveToTutorial(**op);
}

// Preselects the first unit name that the operation asks for, then brings the truck into view.
void Tutorial3Controller::OfferFirstUnit() {
    SceneOperation* operation = FirstOperation();
    const OperationsData* data = operation ? operation->playerOperation->Data2() : nullptr;
    if (data && !data->unitsnames.empty())
        GetMainView().SelectUnitForOperation(operation, data->unitsnames.front());
    CommonExtensions::InvokeDelayedByFrames(*this, [this] {
        // The step may have changed by the time this delayed call runs, and the camera must then
        // stay where it is.
        if (IsActive(_3_SelectUnitForFirstOpInMap)) Focus(SceneFiretruck(), FiretruckZoom);
    });
}

void Tutorial3Controller::ShowSecondOperation() {
    // An operation that exists or is still being spawned is reused, so entering the step again
    // doesn't create another one.
    if (!saveGame->operations.empty() || tutorialOperationsController->IsSpawningTutorialOp())
        return Focus(FirstOperation());
    if (skipTutorial) return;
    // The spawner is told to move the camera itself after a delay, which is why there is no
    // Focus() call here. The duration comes from the settings, with 5 seconds as the default.
    tutorialOperationsController->SpawnTutorialOp({
        .spawnRequirement = SpawnRequirement::DoubleFiretruck,
        .opDuration = gameSettings->GetInt("tutorialOperation2Duration", DefaultSecondOpSeconds),
        .focusCamera = true,
        .focusDelay = SecondOpFocusDelay,
    });
}

void Tutorial3Controller::FocusOperation() {
    GetMainView().ChangeToNormal();
    Focus(FirstOperation());
    audio->Play(Clips::NewMission);
}

bool Tutorial3Controller::HasUnplacedPurchase() const {
    return !shopController->FindUnplacedPurchases(FirstArea).empty();
}

void Tutorial3Controller::PlacePurchase() {
    // Does nothing when no purchase is waiting, for instance when the step is entered again after
    // the placement.
    if (HasUnplacedPurchase()) shopController->RequestPlacePurchase(FirstArea);
}

void Tutorial3Controller::SuggestBuildingSite() {
    // The first operation was on a road in the home cell, so a building can stand there.
    if (!saveGame->tutorialOp) return;
    Overlay().ShowPlacementMarker(saveGame->tutorialOp->coords);
    vuskMap->Focus(saveGame->tutorialOp->coords, true, true, StreetZoom);
}

void Tutorial3Controller::FollowFiretruck() {
    cameraFollow = &Spawn<CameraFollowUnit>();
    cameraFollow->followTarget = SceneFiretruck();
}

// Can be called when nothing is being followed. The follower is switched off before it is
// destroyed, and the handle is cleared so that a second call returns at once.
void Tutorial3Controller::StopFollowing() {
    if (!cameraFollow) return;
    cameraFollow->SetActive(false);
    cameraFollow->Destroy();
    cameraFollow = nullptr;
}

// Steps that need no player

void Tutorial3Controller::Update() {
    // Runs before the active step is read, since it may complete that step.
    SkipFinishedWaits();
    const TutorialStep* step = GetActiveStep();
    // Advances by one step at most in each update. With a purchase waiting at
    // _4_OpenShopForFirstBuilding, one update leaves that step and a later one leaves
    // _4_PurchaseFirstBuilding; the placing step isn't covered by the check and waits for the
    // player.
    if (step && IsDoneAlready(GetStepTask(*step))) NextStep();
}

/// What was built by itself need not be hurried along.
void Tutorial3Controller::SkipFinishedWaits() {
    // The second entry in the list is the second vehicle, and the size check protects the access.
    // The check for the finished step matters as well: without it, each update would go on closing
    // the vehicle popup long after these steps are over.
    if (saveGame->units.size() > 1 && saveGame->units[1]->IsBuilt() &&
        !IsStepFinished(_6_FinishSecondUnitWithEmeralds)) {
        // The tasks are listed in step order, so completing one can make way for the next within
        // the same pass.
        for (const auto task :
             {_6_SelectDepotForFinishSecondUnit, _6_SelectDepotSlotForFinishSecondUnit,
              _6_FinishSecondUnitWithEmeralds})
            CompleteTask(task);
        if (auto* popup = FindInScene<PopupInspectUnit>()) popup->Hide();
    }

    const SceneBuilding* station = SceneFirestation();
    // This also holds before the upgrade has begun, so the loop relies on CompleteTask() leaving
    // alone tasks whose turn hasn't come.
    if (station && !buildingUpgradeTools->IsUpgradeInProgress(station->playerBuilding.get()))
        for (const auto task :
             {_5_SelectDepotForFinishUpgrade, _5_SelectUpgradeCommandForFinishUpgrade,
              _5_ClickFinishUpgradeFirestation})
            CompleteTask(task);
}

/// A report is missed when the world moves on while the game is closed, or when the game ends
/// between the saving of a deed and its report. Waiting for it would last for ever.
bool Tutorial3Controller::IsDoneAlready(Tutorial3Task task) const {
    const auto& operations = saveGame->operations;
    switch (task) {
    case _3_WaitForFirstOpFinished:
    case _7_WaitForSecondOpFinished:
        // An empty list counts as finished, because the operation may already be gone from the
        // save game.
        return operations.empty() || operations.front()->state == PlayerOperationState::Finished;
    case _3_CollectRewardForFirstOp:
    case _7_CollectRewardForSecondOp:
        // An open popup holds the step back, so the tutorial doesn't move on while the player is
        // still looking at it.
        return operations.empty() && !popupHelper->IsAnyPopupVisible();
    case _4_OpenShopForFirstBuilding:
    case _4_PurchaseFirstBuilding:
    case _6_SelectDepotForSecondUnit:
    case _6_SelectDepotSlotForSecondUnit:
    // A purchase that waits to be placed shows that the buying is done, so the steps leading up to
    // it can be passed over.
    case _6_PurchaseSecondUnit: return HasUnplacedPurchase();
    default: return false;
    }
}

}  // namespace vusk
