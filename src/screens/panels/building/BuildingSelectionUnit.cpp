/*
 * Draws one parking lot and decides what a tap on it does. The panel assigns the lot through
 * ShowUnlocked or ShowLocked, which set the unit and the two flags together and redraw; all later
 * drawing and tapping reads these three along with the selected building. FixedUpdate redraws when
 * the unit's state changes or a countdown is on show. A tap goes through ordered cases, from
 * construction, upgrade and unit in production to the plain choice of unit, shop or hint, with
 * tutorial locks deciding which of them are open.
 */
#include "screens/panels/building/BuildingSelectionUnit.h"

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopItemCategory.h"
#include "backend/shop/ShopView.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/RecordExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/view/IVuskMap.h"
#include "platform/toolkit/Localization.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewMode.h"
#include "screens/stats/GearLook.h"
#include "state/records/PlayerObjectUpgrade.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/TutorialTasks.h"
#include "tutorial/UISnapTarget.h"
#include "ui/VuskSelection.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {
namespace {

// Returns a shared pointer, so the record stays alive while a caller draws from it or hands it to
// a popup.
std::shared_ptr<PlayerBuilding> SelectedBuilding() {
    const auto& selected = VuskSelection::Current().selectedBuilding;
    return selected ? selected->playerBuilding : nullptr;
}

Routine ScrollShopTo(BuildingType buildingType) {
    co_await Frames{2};  // The tab needs its rows first.
    // Looked up after the wait, since the view may be missing by then.
    if (auto* shop = Inject<GameController>()->GetMainView()->GetShopView())
        shop->ScrollUnitsTo(buildingType);
}

}  // namespace

void BuildingSelectionUnit::Awake() {
    ComponentWithPressState::Awake();
    OnClick.Subscribe(this, &BuildingSelectionUnit::OnTap);
    UISnapTarget::AddTo(*goUnit, SnapTargetId::BuildingCommandsUnit);
    UISnapTarget::AddTo(*goFreeParking, SnapTargetId::BuildingCommandsFreeParking);
    UISnapTarget::AddTo(*goLocked, SnapTargetId::BuildingCommandsLockedSlot);
    UISnapTarget::AddTo(*snapTargetUpgradeSlot, SnapTargetId::BuildingCommandsUpgradeSlot);
    UISnapTarget::AddTo(*snapTargetUnitNotAssigned,
                        SnapTargetId::UnitInBuildingCommandsNotAssignedToOp);
    UISnapTarget::AddTo(*snapTargetBuildUnit, SnapTargetId::BuildingCommandsBuildUnitSlot);
}

void BuildingSelectionUnit::ShowUnlocked(SceneUnit* unit) {
    // All three fields change before the redraw, because the same lot is reused for other
    // buildings and would otherwise mix old and new state.
    sceneUnit = unit;
    isUnlocked = true;
    isNextUnlockedSlot = false;
    UpdateUI();
}

void BuildingSelectionUnit::ShowLocked(bool isNext) {
    // A locked lot never keeps a unit, so IsUnitAssigned and IsFreeParking are both false here.
    sceneUnit = nullptr;
    isUnlocked = false;
    isNextUnlockedSlot = isNext;
    UpdateUI();
}

void BuildingSelectionUnit::FixedUpdate() {
    const PlayerUnit* unit = sceneUnit ? sceneUnit->playerUnit.get() : nullptr;
    snapTargetUnitNotAssigned->setVisible(unit && !VuskExtensions::IsAtOpOrOnTheWay(unit));
    // The exchange stores the present state and returns the previous one, so a change is seen in
    // one step only. Without a unit the stored state is left alone.
    const bool hasChangedState =
        unit && std::exchange(unitStateLastFrame, unit->state) != unit->state;
    // A visible countdown forces a redraw at each step: that moves the time on, and it also hides
    // the countdown once nothing is left to wait for.
    if (hasChangedState || IsVisibleSelf(*goBuildDuration)) UpdateUI();
}

// Only a locked lot counts, since the open ones stay usable while the building is upgraded.
bool BuildingSelectionUnit::IsUpgradingBuilding(const PlayerBuilding& building) const {
    return !isUnlocked && buildingUpgradeTools->IsUpgradeInProgress(&building);
}

bool BuildingSelectionUnit::IsBuildingUnit() const {
    return sceneUnit && UnitTools::IsNewUnitInProgress(sceneUnit->playerUnit.get());
}

// Drawing

void BuildingSelectionUnit::UpdateUI() {
    goUnit->setVisible(IsUnitAssigned());
    goFreeParking->setVisible(IsFreeParking());
    goLocked->setVisible(!isUnlocked);
    textLevel->SetActive(IsUnitAssigned());
    snapTargetBuildUnit->setVisible(IsBuildingUnit());

    // What is set above depends on the lot alone; the rest needs the building's record.
    const auto building = SelectedBuilding();
    if (!building) return;
    if (sceneUnit) ShowUnit(*building);
    ShowWait(*building);
}

void BuildingSelectionUnit::ShowUnit(const PlayerBuilding& building) {
    const UnitsData* data = sceneUnit->playerUnit->GetData();
    imageIcon->SetSprite(GearLook::Sprite(data));
    // A unit without data still passes through the sprite lookup, but frame and level cannot be
    // worked out.
    if (!data) return;
    GearLook::Tint(*imageFrame, data->buildingtype);
    // Unit levels count from zero: level 0 reads "1".
    textLevel->SetText(
        std::to_string(unitUpgradeTools->GetUnitLevel(*data, building.playArea) + 1));
}

// Picks at most one wait, in the order construction, upgrade, new unit. During construction the
// open lots count down with the building. During an upgrade from level 1, lots 0 and 1 are open
// and skip the upgrade case, index 2 shows the countdown and index 3 shows none.
void BuildingSelectionUnit::ShowWait(const PlayerBuilding& building) {
    const bool isConstruction = BuildingTools::IsBuildingBuilding();
    const bool isUpgrade = !isConstruction && IsUpgradingBuilding(building);
    const IPurchaseTime* wait = nullptr;
    if (isConstruction) wait = isUnlocked ? &building : nullptr;
    else if (isUpgrade)
        wait = isNextUnlockedSlot ? buildingUpgradeTools->GetUpgradeData(building).get() : nullptr;
    else if (IsBuildingUnit()) wait = sceneUnit->playerUnit.get();

    goBuildDuration->setVisible(wait != nullptr);
    if (wait) ShowTimeLeft(*wait);
    snapTargetUpgradeSlot->setVisible(isUpgrade && isNextUnlockedSlot);

    // A countdown takes precedence: a unit still in production is not marked as away, although it
    // is not idle at the building either.
    const bool isAway =
        !wait && sceneUnit && sceneUnit->playerUnit->state != PlayerUnitState::IdleAtBuilding;
    goUnitIsAway->setVisible(isAway);
    if (!isAway) return;
    goAwayPatrol->setVisible(sceneUnit->IsPatrolling());
    goAwayGeneric->setVisible(!sceneUnit->IsPatrolling());
}

void BuildingSelectionUnit::ShowTimeLeft(const IPurchaseTime& wait) {
    textUpgradeDuration->SetMarkup(
        VuskExtensions::ToUpgradeTimeUtcLeftStringShort(wait.PurchaseTimeFinishUtc()));
    // The bar shows what is left: a progress of 0.25 fills it to 0.75, and it empties towards the
    // end.
    imageBuildTime->SetAmount(1 - VuskExtensions::GetBuildProgressFloat(wait));
}

// Taps

void BuildingSelectionUnit::OnTap() {
    const auto building = SelectedBuilding();
    if (!building) return;

    // The first matching case wins, so order matters. During construction a tap on whichever lot
    // inspects the building, even on a locked one; while a tutorial runs, this case is skipped and
    // the later ones decide.
    if (BuildingTools::IsBuildingBuilding() && !tutorialGate->IsAnyTutorialRunning()) {
        popupHelper->ShowInspectBuilding(building);
    } else if (isNextUnlockedSlot && IsUpgradingBuilding(*building) &&
               !tutorialGate->IsLocked(UserInteraction::BuildingCommandsUpgradeSlot)) {
        gameController->GetMainView()->ChangeViewMode(MainViewMode::BuildingUpgradeCommands);
    } else if (IsBuildingUnit()) {
        // No tutorial lock is asked in this case, unlike in the ones around it.
        const auto unit = sceneUnit->playerUnit;
        TutorialTasks::Complete(Tutorial3Task::_6_SelectDepotSlotForFinishSecondUnit);
        popupHelper->ShowInspectUnit(unit, building->playArea);
    } else if (!IsTapLocked()) {
        // What remains is an idle or away unit to select, a free lot that leads to the shop, or a
        // locked lot that explains how to gain space.
        if (sceneUnit) SelectUnit();
        else if (isUnlocked) OpenShopFor(*building);
        else animationCanvas->TextUpdateBuildingToAddMoreVehicleSpaces();
    }
}

bool BuildingSelectionUnit::IsTapLocked() const {
    // The general lock comes first: while it is open, nothing is locked. When it is closed,
    // narrower locks can still let through a free lot or a unit that is not assigned, but a unit
    // at an operation or on its way there stays locked.
    if (!tutorialGate->IsLocked(UserInteraction::BuildingCommandsSelectUnit)) return false;
    if (IsFreeParking())
        return tutorialGate->IsLocked(UserInteraction::BuildingCommandsClickFreeParkingLot);
    if (sceneUnit && VuskExtensions::IsAtOpOrOnTheWay(sceneUnit->playerUnit.get())) return true;
    return tutorialGate->IsLocked(UserInteraction::BuildingCommandsSelectUnassignedUnit);
}

void BuildingSelectionUnit::SelectUnit() {
    // A unit idle at the building needs no map movement; for others the map turns to their
    // position and is given its present zoom again.
    if (sceneUnit->playerUnit->state != PlayerUnitState::IdleAtBuilding)
        vuskMap->Focus(sceneUnit->Coords(), false, true, vuskMap->Zoom());
    gameController->GetMainView()->SelectUnit(sceneUnit.Get());
}

void BuildingSelectionUnit::OpenShopFor(const PlayerBuilding& building) {
    TutorialTasks::Complete(Tutorial3Task::_6_SelectDepotSlotForSecondUnit);
    // The building may lie in another area than the current one, so its area is made current
    // before the shop opens.
    playAreasController->SetCurrentSelectedPlayArea(building.playArea);
    gameController->GetMainView()->OpenShop(ShopItemCategory::Units,
                                            HowShopWasEntered::EmptyParkingLot);
    // The routine runs on the shared runner and receives the type by value, so it needs nothing of
    // this lot once started.
    coroutineRunner->StartRoutine(ScrollShopTo(building.buildingType));
}

// The term is translated at the click, so the message follows the language in use at that moment.
void DummyBuildingSelectionUnit::Awake() {
    ComponentWithPressState::Awake();
    OnClick.Subscribe(this, [this] {
        animationCanvas->TextMessage(Localization::Translate(messageNotAvailableYet.toStdString()),
                                     AnimationCanvas::TextMessageType::Default);
    });
}

}  // namespace vusk

#include "moc_BuildingSelectionUnit.cpp"
