/*
 * Keeps the upgrade controls of a selection panel in step with an upgrade that may end at any
 * time. UpdateUIUpgradable draws the state and notes whether an upgrade was running; the Watch
 * loop compares that note with the present state and asks for a redraw when the upgrade is over.
 * The derived class supplies the state and the costs.
 */
#include "screens/panels/UpgradableMainViewCommands.h"

#include "core/hub/GameController.h"
#include "screens/stats/StatDisplayWithTime.h"
#include "state/records/PlayerObjectUpgrade.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr double WatchIntervalSeconds = 0.1;

}  // namespace

void UpgradableMainViewCommands::OnEnable() {
    StartRoutine(Watch());
}

void UpgradableMainViewCommands::OnSetActive(bool value) {
    // Unsubscribing first keeps a second call with true from subscribing twice.
    gameController->OnFinishWaitTime.Unsubscribe(this);
    if (!value) return;
    gameController->OnFinishWaitTime.Subscribe(this, &UpgradableMainViewCommands::UpdateUI);
    UpdateUI();
}

Routine UpgradableMainViewCommands::Watch() {
    for (;;) {
        co_await Seconds{WatchIntervalSeconds};
        if (showsRunningUpgrade && !IsUpgradeInProgress()) UpdateUI();
        UpdateButtons();
    }
}

void UpgradableMainViewCommands::UpdateUIUpgradable() {
    const bool isMaxed = HasMaxBuildingUpgradeLevel();
    buttonUpgrade->SetButtonInteractable(!isMaxed);
    buttonUpgrade->Label()->SetTerm((isMaxed ? maxLevelText : upgradeText).toStdString());

    showsRunningUpgrade = IsUpgradeInProgress();
    // Upgrade() may be null otherwise, so the time is handed over only while an upgrade runs.
    if (showsRunningUpgrade) statsBuildTimeLeft->SetPurchaseTime(Upgrade());
    statsBuildTimeLeft->SetIsUpgradeInProgress(showsRunningUpgrade);

    StartRoutine(ShowUpgradeBadge(!isMaxed && gameController->CanAfford(UpgradeCosts())));
    buttonUpgrade->SetActive(!showsRunningUpgrade);
    buttonUpgradeSpeedUp->SetActive(showsRunningUpgrade);
}

// Affordability is settled before the wait, but the button and the tutorial lock are read after
// it.
Routine UpgradableMainViewCommands::ShowUpgradeBadge(bool isAvailable) {
    co_await Frames{1};  // A tutorial may lock the button meanwhile.
    goIsUpgradeAvailable->setVisible(isAvailable && buttonUpgrade->IsInteractable() &&
                                     !tutorialGate->IsLocked(UpgradeInteraction()));
}

}  // namespace vusk

#include "moc_UpgradableMainViewCommands.cpp"
