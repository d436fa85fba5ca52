/*
 * Pays out the tutorial bonus once, closes the popup, reports the matching tutorial step and plays
 * the reward animation.
 */
#include "tutorial/PopupTutorialReward.h"

#include "backend/rewards/IRewardsController.h"
#include "platform/base/Log.h"
#include "tutorial/TutorialTasks.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/currency/MoneyRewardDisplay.h"

namespace vusk {

void PopupTutorialReward::Collect() {
    if (isCollected) return Log::Warning("Already clicked to collect");
    rewardsController->CollectTutorialReward(BonusData().Values());
    isCollected = true;
    Hide();
    using enum Tutorial3Task;
    // Names the bonus steps of all three chapters, since nothing here tells which chapter opened
    // the popup.
    TutorialTasks::Complete({_4_CollectExtraBonus, _5_CollectExtraBonus, _7_CollectExtraBonus});
    animationCanvas->AnimateReward(BonusData().Values(),
                                   animationCanvas->GetAnchoredPosition(*rewardDisplay));
}

}  // namespace vusk

#include "moc_PopupTutorialReward.cpp"
