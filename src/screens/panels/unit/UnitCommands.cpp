/*
 * Drives the panel of the selected unit. Nothing about the unit is cached except its last state:
 * each method asks the global selection afresh and does nothing, or reports nothing, when it is
 * empty. Update watches the unit every frame and triggers a full UpdateUI when its state changes,
 * and a finished upgrade triggers one a frame later. The upgrade queries answer the base class for
 * the unit's type within its play area, not for the single unit.
 */
#include "screens/panels/unit/UnitCommands.h"

#include "backend/shop/ShopView.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "screens/panels/unit/UnitSelectionDisplay.h"
#include "screens/popups/PopupUpgradeUnit.h"
#include "screens/stats/GearLook.h"
#include "screens/stats/UnitStatDisplay.h"
#include "tutorial/HotspotTutorialController.h"
#include "tutorial/TutorialControls.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/TutorialTasks.h"
#include "ui/VuskSelection.h"
#include "ui/currency/LevelStars.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {
namespace {

// May be null at any time, as the selection can change between two calls.
SceneUnit* Selected() {
    return VuskSelection::Current().selectedUnit.Get();
}

const UnitsData* SelectedType() {
    return Selected() ? Selected()->playerUnit->GetData() : nullptr;
}

}  // namespace

void UnitCommands::Awake() {
    using TutorialControls::Bind;
    Bind(*buttonPatrol, UserInteraction::UnitCommandsPatrolMode, this,
         [this] { OnButtonPatrol(); });
    UISnapTarget::AddTo(*buttonPatrol, SnapTargetId::PatrolModeCommand);
    // Captures no unit: the selection is looked up at the click, so the button acts on whichever
    // unit is selected then.
    Bind(*buttonToDepot, UserInteraction::UnitCommandsSendUnit, this, [] {
        if (Selected()) Selected()->MoveToBuilding();
    });
    // Both buttons lead to the same handler, which opens the upgrade popup whether or not an
    // upgrade is running.
    for (VuskButton* button : {buttonUpgrade, buttonUpgradeSpeedUp})
        Bind(*button, UpgradeInteraction(), this, [this] { OnButtonLevelUp(); });
    Bind(*buttonClose, UserInteraction::UnitCommandsClose, this,
         [this] { GetMainView()->ChangeToNormal(); });
    if (buttonSellUnit)
        Bind(*buttonSellUnit, UserInteraction::UnitCommandsSell, this,
             [this] { unitTools->RequestSell(Selected()); });
}

void UnitCommands::OnEnable() {
    UpgradableMainViewCommands::OnEnable();
    // Keyed by this object, so OnDisable can remove it. A disabled panel therefore gets no upgrade
    // events.
    unitUpgradeTools->OnAfterUpgradeUnit.Subscribe(this,
                                                   [this] { StartRoutine(UpdateUINextFrame()); });
}

void UnitCommands::OnDisable() {
    unitUpgradeTools->OnAfterUpgradeUnit.Unsubscribe(this);
}

void UnitCommands::Update() {
    if (!Selected()) return;
    const PlayerUnit& unit = *Selected()->playerUnit;
    const bool hasPatrol = gameController->FindPatrol(unit) != nullptr;
    // Exactly one of the two buttons is visible: a unit without a patrol can be sent on one, a
    // unit with a patrol can be sent home.
    buttonPatrol->SetActive(!hasPatrol);
    buttonToDepot->SetActive(hasPatrol);
    // The exchange stores the new state and returns the old one, so the condition holds only in
    // the frame of a change. Selecting another unit in the same state triggers no refresh here.
    if (std::exchange(unitStateLastFrame, unit.state) != unit.state) UpdateUI();
}

bool UnitCommands::HasMaxBuildingUpgradeLevel() const {
    return SelectedType() &&
           unitUpgradeTools->HasMaxUnitUpgradeLevel(*SelectedType(), Selected()->PlayArea());
}

bool UnitCommands::IsUpgradeInProgress() const {
    return SelectedType() &&
           unitUpgradeTools->IsUnitUpgradeInProgress(SelectedType(), Selected()->PlayArea());
}

// Null without a selection.
std::shared_ptr<PlayerObjectUpgrade> UnitCommands::Upgrade() const {
    if (!SelectedType()) return nullptr;
    return unitUpgradeTools->GetPlayerUnitUpgrade(*SelectedType(), Selected()->PlayArea());
}

std::optional<Costs> UnitCommands::UpgradeCosts() const {
    if (!SelectedType()) return {};
    return unitUpgradeTools->GetUnitUpgradeCosts(*SelectedType(), Selected()->PlayArea());
}

void UnitCommands::UpdateUI() {
    const UnitsData* type = SelectedType();
    if (!type) return;
    const int playArea = Selected()->PlayArea();
    unitSelectionDisplay->SetPlayerUnit(Selected()->playerUnit);
    iconDepot->SetSprite(GearLook::Sprite(type->buildingtype));
    levelStars->SetBuildingType(type->buildingtype);
    // Levels are stored from zero, so a unit at level 0 gets one star.
    levelStars->SetCount(unitUpgradeTools->GetUnitLevel(*type, playArea) + 1);
    unitSpeedDisplay->SetSpeed(gameController->GetUnitMovementSpeedUI(*type, 0, playArea));
    unitStrengthDisplay->SetStrength(gameController->GetUnitStrength(*type, 0, playArea));
    UpdateUIUpgradable();
}

Routine UnitCommands::UpdateUINextFrame() {
    co_await Frames{1};
    UpdateUI();
}

void UnitCommands::UpdateButtons() {
    if (!Selected()) return;
    const bool isFree = !unitTools->IsUnitActivelyWorking(Selected());
    // The way home follows the unit's work even during the main tutorial. The lines after the next
    // check leave the other buttons alone until that tutorial is finished.
    buttonToDepot->SetButtonInteractable(isFree);
    if (!gameController->IsMainTutorialFinished()) return;
    buttonPatrol->SetButtonInteractable(isFree);
    // Selling has more conditions: the template must have the button, no tutorial may be running,
    // and the unit must already be built.
    if (buttonSellUnit && !tutorialGate->IsAnyTutorialRunning())
        buttonSellUnit->SetButtonInteractable(isFree && Selected()->playerUnit->IsBuilt());
}

void UnitCommands::OnButtonPatrol() {
    if (!Selected()) return;
    // Checked again although UpdateButtons disables the button for a working unit: it does not do
    // so before the main tutorial is finished, and the unit may have started work since the last
    // refresh.
    if (unitTools->IsUnitActivelyWorking(Selected()))
        return Log::Info("Unit is currently working, cannot set patrol.");
    // Leaves the unit panel first and then switches on the route mode, so that the return to
    // normal comes before the new mode and not after it.
    GetMainView()->ChangeToNormal();
    GetMainView()->SetIsPatrolRouteMode(true);
    TutorialTasks::Complete(HotspotTutorialTask::_2_SelectPatrolMode);
    if (auto* tutorial = HotspotTutorialController::Instance())
        tutorial->TryStartTutorial(Selected()->playerUnit.get());
}

void UnitCommands::OnButtonLevelUp() {
    const UnitsData* type = SelectedType();
    ShopView* shop = GetMainView()->GetShopView();
    if (!type || !shop) return;
    // Taken before ChangeToNormal, so that nothing below depends on the selection surviving it.
    const int playArea = Selected()->PlayArea();
    GetMainView()->ChangeToNormal();
    // Also for a running upgrade: once that has ended, the popup's button needs the shop behind it.
    shop->ShowUpgradeUnit(*type, playArea);
    // Several such popups may be in the scene, and the last one found is taken as the one just
    // opened. Finding none is fine.
    const auto popups = FindAllInScene<PopupUpgradeUnit>();
    if (!popups.empty()) popups.back()->SetIsMainViewFoldOut(true);
}

}  // namespace vusk

#include "moc_UnitCommands.cpp"
