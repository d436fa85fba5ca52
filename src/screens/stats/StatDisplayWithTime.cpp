/*
 * Splits the work on the bar: UpdateUI sets the state at rest, and FixedUpdate counts down while
 * an upgrade is in progress. The setters call the virtual UpdateUI, so the end of a countdown also
 * redraws a subclass.
 */
#include "screens/stats/StatDisplayWithTime.h"

#include "core/time/VuskDateTime.h"
#include "foundation/util/VuskExtensions.h"
#include "state/records/PurchaseTime.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void StatDisplayWithTime::UpdateUI() {
    imageUpgradeProgress->SetActive(isUpgradeInProgress || isUpgradeElement);
    if (!isUpgradeElement || isUpgradeInProgress) return;
    imageUpgradeProgress->SetAmount(1);
    if (purchaseTime) ShowTimeLeft();
}

void StatDisplayWithTime::FixedUpdate() {
    if (!isUpgradeInProgress || !purchaseTime) return;
    const double duration = purchaseTime->PurchaseDuration();
    const double elapsed =
        (VuskDateTime::UtcNow() - purchaseTime->PurchaseTimeStartUtc()).TotalSeconds();
    // Clearing the flag hides the bar, or fills it again if the block describes an upgrade.
    if (elapsed >= duration) return SetIsUpgradeInProgress(false);
    // After 50 of 200 seconds the bar stands at 0.75.
    imageUpgradeProgress->SetAmount(1 - elapsed / duration);
    ShowTimeLeft();
}

// Dereferences purchaseTime, so callers test it first.
void StatDisplayWithTime::ShowTimeLeft() {
    textUpgradeDuration->SetMarkup(
        VuskExtensions::ToUpgradeTimeUtcLeftStringShort(purchaseTime->PurchaseTimeFinishUtc()));
}

}  // namespace vusk

#include "moc_StatDisplayWithTime.cpp"
