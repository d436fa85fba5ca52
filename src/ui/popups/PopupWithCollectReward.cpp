/*
 * Keeps the reward, passes it to the display, and sends clicks on either button to the virtual
 * `Collect`.
 */
#include "ui/popups/PopupWithCollectReward.h"

#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupWithCollectReward::SetBonusData(Costs value) {
    bonusData = std::move(value);
    // Reads the member, because `value` has been moved from.
    rewardDisplay->SetAllRewards(bonusData.Values());
}

void PopupWithCollectReward::Awake() {
    for (VuskButton* button : {buttonCollect, buttonCollectFromAnyClick})
        if (button) button->AddOnClickListener(this, &PopupWithCollectReward::Collect);
}

}  // namespace vusk

#include "moc_PopupWithCollectReward.cpp"
