/*
 * Lists the steps of five tutorials as plain data, in the form that TutorialMachine takes at
 * construction. Small helpers each make one kind of step, and some build on others: TapAfter
 * extends Tap, while WithFreeMap and InPopup change a single field of a finished step. Each list
 * function returns a new vector, so calls share nothing. The order of a list is the order of play,
 * and the machine keeps its progress as a position in it.
 */
#include "tutorial/TutorialSteps.h"

#include "tutorial/AreasTutorialController.h"
#include "tutorial/AvatarTutorialController.h"
#include "tutorial/HotspotTutorialController.h"
#include "tutorial/MasteryTutorial2Controller.h"
#include "tutorial/Tutorial3Task.h"

namespace vusk::TutorialSteps {
namespace {

using enum UserInteraction;
using At = SnapTargetId;
using Interactions = std::vector<UserInteraction>;

constexpr auto Top = TutorialTextStyle::Default;
constexpr auto AboveDock = TutorialTextStyle::DefaultWithOffsetForMainCommands;
constexpr auto Low = TutorialTextStyle::DefaultWithOffsetForWatermark;
constexpr auto Bottom = TutorialTextStyle::DefaultVeryBottom;
/// Below the card that heads an operation's panel, which the top place would half cover.
constexpr auto UnderHeader = TutorialTextStyle::DefaultWithOffsetForBuildingCommands;

// The kinds of step.

/// Something to read, after which a tap goes on.
TutorialStep Say(TutorialTask task, TutorialTextStyle style = AboveDock,
                 std::vector<At> targets = {}) {
    // Designated initializers have to keep the order in which TutorialStep declares its fields. No
    // interaction is unlocked here, so IsLocked holds back each one that is asked about while the
    // player reads.
    return {.tutorialTask = std::move(task),
            .pointsAt = std::move(targets),
            .tutorialTextStyle = style,
            .allowMapControl = false,
            .isTextContinue = true};
}

/// Something to watch until the game goes on by itself.
TutorialStep Watch(TutorialTask task) {
    // Without isTextContinue a tap does not complete the step, so it lasts until NextStep is
    // called from elsewhere.
    return {
        .tutorialTask = std::move(task), .tutorialTextStyle = AboveDock, .allowMapControl = false};
}

TutorialStep Practise(TutorialTask task, TutorialGesture gesture) {
    // allowMapControl keeps its default of true, as the player has to move the map to follow the
    // gesture.
    return {.tutorialTask = std::move(task),
            .unlockedInteractions = {OpenSettings},
            .tutorialTextStyle = AboveDock,
            .gesture = gesture};
}

/// Something to tap on the map screen. The map holds still, so that the player cannot lose it.
TutorialStep Tap(TutorialTask task, Interactions unlocked, std::vector<At> targets,
                 TutorialTextStyle style = AboveDock) {
    return {.tutorialTask = std::move(task),
            .unlockedInteractions = std::move(unlocked),
            .pointsAt = std::move(targets),
            .tutorialTextStyle = style,
            .allowMapControl = false};
}

/// Something to tap in a panel or view that the step `opener` has opened.
TutorialStep TapAfter(TutorialTask opener, TutorialTask task, Interactions unlocked,
                      std::vector<At> targets, TutorialTextStyle style = Top) {
    // The opener is what the machine returns to when play resumes here: for
    // _4_PurchaseFirstBuilding that is _4_OpenShopForFirstBuilding, so the shop is opened again
    // first. It must be an earlier task of the same chapter, because the way back is computed from
    // the difference of the task values.
    TutorialStep step = Tap(std::move(task), std::move(unlocked), std::move(targets), style);
    step.fallbackOnResume = std::move(opener);
    return step;
}

TutorialStep WithFreeMap(TutorialStep step) {
    step.allowMapControl = true;
    return step;
}

TutorialStep InPopup(TutorialStep step) {
    step.isAbovePopups = true;
    return step;
}

TutorialStep TapOperation(TutorialTask task) {
    // ClickMapOp also makes IsClickThroughUnit true, so a unit over the operation does not catch
    // the tap. The step has no opener, so after a visit to the settings it is simply activated
    // again.
    return Tap(std::move(task), {ClickMapOp, OpenSettings}, {At::Operation});
}

TutorialStep TapStation(TutorialTask task) {
    return Tap(std::move(task), {ClickMapFirestation, OpenSettings}, {At::FirestationInMap});
}

TutorialStep PickSlot(TutorialTask opener, TutorialTask task) {
    return TapAfter(std::move(opener), std::move(task), {OpPopupSelectUnassignedUnit},
                    {At::FireTruckInPopup}, UnderHeader);
}

/// A vehicle that is still on its way home has to be picked on the road.
TutorialStep PickVehicle(TutorialTask opener, TutorialTask task) {
    // The arrow goes to the vehicle if it is on the screen and otherwise to the station. Both are
    // unlocked, and the free map lets the player look for the vehicle.
    return WithFreeMap(TapAfter(std::move(opener), std::move(task),
                                {ClickMapFirestation, ClickMapFiretruck},
                                {At::UnitInMapNotAssignedToOp, At::FirestationInMap}, AboveDock));
}

TutorialStep CollectOperation(TutorialTask task) {
    // One step covers both opening the reward and collecting it: the arrow prefers the button and
    // turns to the finished operation while the button is not on the screen. It therefore needs no
    // opener.
    return InPopup(Tap(std::move(task), {ClickMapOp, ClosePopup},
                       {At::CollectRewardButton, At::FinishedOperation}, Bottom));
}

TutorialStep CollectBonus(TutorialTask task, std::string bonusId) {
    // Tap knows nothing of bonuses, so the id is added afterwards; a non-blank one makes
    // HasCurrencyBonus true.
    TutorialStep step = InPopup(Tap(std::move(task), {}, {At::CollectRewardButton}, Bottom));
    step.currencyBonusId = std::move(bonusId);
    return step;
}

}  // namespace

// Inserting or moving a step shifts the positions after it, so progress that was saved as a
// position then means another step.
std::vector<TutorialStep> Main() {
    using enum Tutorial3Task;
    // Chapter 7 plays the same three kinds of step twice, and each round has its own opener: from
    // _7_SelectUnit2ForSecondOpInMap the machine goes back to _7_TapOnSecondOp2, not into the
    // first round. TapOperation and TapStation leave the settings unlocked, while the TapAfter
    // steps do not.
    return {
        Say(_1_Welcome1),
        Say(_1_Welcome2),
        Watch(_1_AskForGPS),

        Practise(_2_TouchToMoveMap, TutorialGesture::Drag),
        Practise(_2_TouchToZoom, TutorialGesture::Zoom),
        WithFreeMap(Tap(_2_ConfirmDefaultStartLocation, {}, {At::ConfirmPlacement}, Top)),

        TapOperation(_3_TapOnFirstOp),
        PickSlot(_3_TapOnFirstOp, _3_SelectUnitForFirstOpInPopup),
        TapAfter(_3_TapOnFirstOp, _3_SelectUnitForFirstOpInMap, {ClickMapFiretruck},
                 {At::FireTruckInMap}, AboveDock),
        Watch(_3_WaitForFirstOpFinished),
        CollectOperation(_3_CollectRewardForFirstOp),

        TapOperation(_4_TapOnSecondOp),
        TapAfter(_4_TapOnSecondOp, _4_CloseSecondOpPopup, {ClosePopup}, {At::ClosePopup},
                 UnderHeader),
        Tap(_4_OpenShopForFirstBuilding, {OpenShop, OpenSettings}, {At::OpenShopButton}, Top),
        TapAfter(_4_OpenShopForFirstBuilding, _4_PurchaseFirstBuilding, {},
                 {At::ShopItemFirestation}, Bottom),
        WithFreeMap(Tap(_4_PlaceFirstBuildingOnMap, {}, {At::PlacementSite})),
        WithFreeMap(TapAfter(_4_PlaceFirstBuildingOnMap, _4_ConfirmPlaceFirstBuildingOnMap, {},
                             {At::ConfirmPlacement})),
        Tap(_4_ClickFirstBuildingInInventory, {ClickInventory}, {At::InventoryButton}, Top),
        CollectBonus(_4_CollectExtraBonus, "tutorialBonus1"),

        Tap(_5_PressHomeButton, {FocusHomeBase, OpenSettings}, {At::HomeButton}, Top),
        TapStation(_5_SelectDepotForFirstUpgrade),
        TapAfter(_5_SelectDepotForFirstUpgrade, _5_SelectUpgradeCommandForFirstUpgrade,
                 {BuildingCommandsUpgrade, BuildingCommandsClickLevelUp},
                 {At::BuildingCommandsUpgradeButton}),
        TapAfter(_5_SelectDepotForFirstUpgrade, _5_PurchaseFirstUpgrade,
                 {BuildingUpgradeCommandsUpgrade}, {At::PurchaseUpgradeButton}),
        TapStation(_5_SelectDepotForFinishUpgrade),
        TapAfter(
            _5_SelectDepotForFinishUpgrade, _5_SelectUpgradeCommandForFinishUpgrade,
            {BuildingCommandsUpgradeSlot, BuildingCommandsUpgrade, BuildingCommandsClickLevelUp},
            {At::BuildingCommandsUpgradeSlot, At::BuildingCommandsUpgradeButton}),
        TapAfter(_5_SelectDepotForFinishUpgrade, _5_ClickFinishUpgradeFirestation, {},
                 {At::FinishBuildButton}),
        CollectBonus(_5_CollectExtraBonus, "tutorialBonus2"),

        TapStation(_6_SelectDepotForSecondUnit),
        TapAfter(_6_SelectDepotForSecondUnit, _6_SelectDepotSlotForSecondUnit,
                 {BuildingCommandsClickFreeParkingLot}, {At::BuildingCommandsFreeParking}),
        TapAfter(_6_SelectDepotForSecondUnit, _6_PurchaseSecondUnit, {}, {At::ShopItemFiretruck},
                 Bottom),
        TapStation(_6_AssignSecondUnitToDepot),
        TapStation(_6_SelectDepotForFinishSecondUnit),
        TapAfter(_6_SelectDepotForFinishSecondUnit, _6_SelectDepotSlotForFinishSecondUnit,
                 {BuildingCommandsSelectUnit}, {At::BuildingCommandsBuildUnitSlot}),
        InPopup(TapAfter(_6_SelectDepotForFinishSecondUnit, _6_FinishSecondUnitWithEmeralds, {},
                         {At::FinishBuildButton}, Bottom)),

        TapOperation(_7_TapOnSecondOp1),
        PickSlot(_7_TapOnSecondOp1, _7_SelectUnit1ForSecondOperationInPopup),
        PickVehicle(_7_TapOnSecondOp1, _7_SelectUnit1ForSecondOpInMap),
        TapOperation(_7_TapOnSecondOp2),
        PickSlot(_7_TapOnSecondOp2, _7_SelectUnit2ForSecondOperationInPopup),
        PickVehicle(_7_TapOnSecondOp2, _7_SelectUnit2ForSecondOpInMap),
        WithFreeMap(Watch(_7_WaitForSecondOpFinished)),
        CollectOperation(_7_CollectRewardForSecondOp),
        CollectBonus(_7_CollectExtraBonus, "tutorialBonus3"),

        Say(_8_GoodLuck1),
        Say(_8_GoodLuck2),
    };
}

std::vector<TutorialStep> Hotspot() {
    using enum HotspotTutorialTask;
    // Four steps of the second chapter share _2_OpenFirestationCommands as their opener. It is at
    // position 3, so resuming at _2_FinalizePatrol, position 7, has to go back 4, and the player
    // sets up the patrol again from the station.
    return {
        Watch(_1_SpawnHotspot),
        Tap(_1_ClickHotspotInMap, {ClickMapHotspot}, {At::Hotspot}),
        TapAfter(_1_ClickHotspotInMap, _1_CloseHotspotPopup, {ClosePopup}, {At::ClosePopup}),

        Tap(_2_OpenFirestationCommands, {ClickMapFirestation}, {At::HotspotUnitBuilding}),
        TapAfter(_2_OpenFirestationCommands, _2_ClickFiretruckForPatrol,
                 {BuildingCommandsSelectUnassignedUnit, ClickMapFiretruck},
                 {At::UnitInBuildingCommandsNotAssignedToOp}),
        TapAfter(_2_OpenFirestationCommands, _2_SelectPatrolMode, {UnitCommandsPatrolMode},
                 {At::PatrolModeCommand}),
        WithFreeMap(
            TapAfter(_2_OpenFirestationCommands, _2_SetPatrolPoint, {}, {At::Hotspot}, Low)),
        WithFreeMap(TapAfter(_2_OpenFirestationCommands, _2_FinalizePatrol, {PatrolCommandsAccept},
                             {At::AcceptPatrolButton})),
        Say(_2_AfterFinalizePatrol),
    };
}

std::vector<TutorialStep> Mastery() {
    using enum MasteryTutorial2Task;
    // Claiming the reward falls back on the step that changes the tab, as the reward is claimed on
    // the tab which that step opens.
    return {
        Say(_1_LookAtActiveMasteryChallenges, Bottom, {At::MasteryActiveChallenges}),
        Tap(_1_ClaimFirstMasteryChallenge, {MasteryClaimChallenge}, {At::MasteryClaimChallenge},
            Bottom),
        Tap(_1_InfoUnlockMasteryRewards, {MasteryChangeTabToRewards}, {At::MasteryClickRewardTrack},
            Bottom),
        TapAfter(_1_InfoUnlockMasteryRewards, _1_ClaimFirstMasteryReward,
                 {MasteryClaimReward, ClosePopup}, {At::MasteryClaimReward}, Bottom),
    };
}

std::vector<TutorialStep> Avatar() {
    using enum AvatarTutorialTask;
    // The last step keeps both earlier interactions unlocked. Its arrow prefers the name button
    // and points at the profile button while the other is not on the screen.
    return {
        Tap(_1_ClickEditProfile, {AvatarEditUserNameOrTitle}, {At::EditProfile}, Bottom),
        Tap(_1_ClickEditNickname, {AvatarEditUserName}, {At::EditUserName}, Bottom),
        // Whoever closes the popup without a name can open it again.
        InPopup(Tap(_1_EnterUserName, {AvatarEditUserNameOrTitle, AvatarEditUserName},
                    {At::EditUserName, At::EditProfile}, Bottom)),
    };
}

std::vector<TutorialStep> Areas() {
    using enum AreasTutorialTask;
    // ManagerChangeTabToAreas is unlocked beside the purchase, so a player on another tab can
    // still get to the areas. The three closing texts unlock nothing and go on with a tap.
    return {
        Tap(_1_OpenAreasManager, {OpenManager}, {At::OpenManagersCommand}, Top),
        Tap(_1_ClickButtonPurchaseArea, {ManagerBuyNewDepot, ManagerChangeTabToAreas},
            {At::AreaManagerPurchaseArea}, Bottom),
        Say(_1_OutroInstructions1, Bottom),
        Say(_1_OutroInstructions2, Bottom),
        Say(_1_OutroInstructions3, Bottom),
    };
}

}  // namespace vusk::TutorialSteps
