/*
 * Shows an upgrade's coins and tickets, or the finish block while the upgrade runs. Both setters
 * store their value and redraw everything, so they can come in any order.
 */
#include "screens/popups/PopupUpgradeCosts.h"

#include "core/hub/GameController.h"
#include "ui/currency/CostDisplay.h"
#include "ui/currency/LevelStars.h"
#include "ui/currency/MoneyRewardDisplay.h"

namespace vusk {

void PopupUpgradeCosts::SetCosts(std::optional<Costs> value) {
    costs = std::move(value);
    UpdateUI();
}

void PopupUpgradeCosts::SetIsUpgradeInProgress(bool value) {
    isUpgradeInProgress = value;
    UpdateUI();
}

void PopupUpgradeCosts::UpdateUI() {
    // Missing costs are drawn as an empty price.
    const Costs price = costs.value_or(Costs{});
    coinCostDisplay->SetAmount(price.Coins());
    ticketsCosts->SetAllRewards(price.FindTickets());
    // The two blocks take turns, so exactly one is set visible.
    containerUpgradeCosts->setVisible(!isUpgradeInProgress);
    containerFinishBuild->setVisible(isUpgradeInProgress);
    if (baseRequirements) baseRequirements->SetIsOn(gameController->CanAffordTickets(price));
}

}  // namespace vusk

#include "moc_PopupUpgradeCosts.cpp"
