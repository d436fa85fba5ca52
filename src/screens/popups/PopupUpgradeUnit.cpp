/*
 * Extends the unit popup with the next level: its stats, price and duration, or the time of an
 * upgrade under way. UpdateUI lets the base class draw the current level, then works out whether
 * an upgrade runs or the last level is reached, and the rest follows from those two states. The
 * upgrade button only raises OnButtonUpgrade.
 */
#include "screens/popups/PopupUpgradeUnit.h"

#include "core/hub/GameController.h"
#include "foundation/util/VuskExtensions.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewMode.h"
#include "screens/panels/building/FinishBuildButtons.h"
#include "screens/popups/PopupUpgradeCosts.h"
#include "screens/stats/GearLook.h"
#include "screens/stats/UnitStatDisplay.h"
#include "state/records/PlayerObjectUpgrade.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

void PopupUpgradeUnit::Awake() {
    PopupInspectUnit::Awake();
    buttonUpgrade->AddOnClickListener(this, [this] { OnButtonUpgrade(); });
}

void PopupUpgradeUnit::SetIsMainViewFoldOut(bool value) {
    Publish(isMainViewFoldOut, value);
    UpdateUI();
}

void PopupUpgradeUnit::OnHideAnimationStarted() {
    PopupInspectUnit::OnHideAnimationStarted();
    MainView* mainView = gameController->GetMainView();
    if (isMainViewFoldOut && mainView) mainView->ChangeViewMode(MainViewMode::UnitCommands);
}

void PopupUpgradeUnit::UpdateUI() {
    // A popup that is closing keeps its last contents, whatever setter or timer still calls this.
    if (IsHiding()) return;
    PopupInspectUnit::UpdateUI();
    if (!unitsData) return;

    Publish(isUpgradeInProgress, unitUpgradeTools->IsUnitUpgradeInProgress(unitsData, playArea));
    // Reads the flag published just above, so the order matters. A running upgrade does not count
    // as the last level, which keeps its time on screen.
    Publish(isMaxLevel,
            !isUpgradeInProgress && unitUpgradeTools->HasMaxUnitUpgradeLevel(*unitsData, playArea));
    const bool isOffered = !isUpgradeInProgress && !isMaxLevel;
    buttonUpgrade->SetActive(isOffered);
    buttonUpgrade->SetButtonInteractable(isOffered);
    // There is neither a price nor a time beyond the last level.
    upgradeCosts->SetActive(!isMaxLevel);
    unitStatsAfterUpgradeDisplay->SetActive(!isMaxLevel);
    SetPanelHeight(isUpgradeInProgress);
    // The null construction switches off finish buttons that may still be active from the upgrade
    // that led here.
    if (isMaxLevel) return UpdateUIFinishBuildButtons(*unitStatsAfterUpgradeDisplay, nullptr, {});

    upgradeCosts->SetCosts(unitUpgradeTools->GetUnitUpgradeCosts(*unitsData, playArea));
    upgradeCosts->SetIsUpgradeInProgress(isUpgradeInProgress);
    ShowStatsAfterUpgrade();
    ShowTime(isUpgradeInProgress);
}

void PopupUpgradeUnit::ShowStatsAfterUpgrade() {
    UnitStatDisplay& stats = *unitStatsAfterUpgradeDisplay;
    stats.SetUnitsData(unitsData);
    // GetLevel counts from 0 and the display from 1, so the next level is two more: level 0 is
    // shown as 1 and its upgrade as 2.
    stats.SetLevel(GetLevel() + 2);
    stats.SetStrength(gameController->GetUnitStrength(*unitsData, 1, playArea));
    stats.SetSpeed(gameController->GetUnitMovementSpeedUI(*unitsData, 1, playArea));
    stats.SetSprite(GearLook::Sprite(unitsData));
}

void PopupUpgradeUnit::ShowTime(bool isInProgress) {
    const std::shared_ptr<IPurchaseTime> running =
        isInProgress ? unitUpgradeTools->GetPlayerUnitUpgrade(*unitsData, playArea) : nullptr;
    UpdateUIFinishBuildButtons(*unitStatsAfterUpgradeDisplay, running,
                               GearId::Unit(unitsData, playArea));
    // A running upgrade has its own finish time. Otherwise the full duration is wrapped as a
    // purchase time, so that one text function formats both.
    const DateTime finish =
        running ? running->PurchaseTimeFinishUtc()
                : FixedPurchaseTime(unitUpgradeTools->GetUnitUpgradeDuration(*unitsData, playArea))
                      .PurchaseTimeFinishUtc();
    textUpgradeDuration->SetMarkup(VuskExtensions::ToUpgradeTimeUtcLeftStringShort(
        finish, VuskExtensions::ClockSymbolStyle::Grey));
}

}  // namespace vusk

#include "moc_PopupUpgradeUnit.cpp"
