#include "progression/leagues/PopupLeagueReward.h"
#include "progression/leagues/PopupLeagueV2Reward.h"
#include "progression/mastery/MasteryPopups.h"
#include "screens/naming/PopupSetUserName.h"
#include "tutorial/PopupTutorialReward.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

void PopupHelper::ShowLoginBonus2() {
    NotBuilt("PopupLoginBonus2");  // Placeholder: shows nothing.
}

PopupCollectLoginCompensation* PopupHelper::ShowLoginCompensation() {
    return NotBuilt("PopupLoginCompensation");  // Placeholder: shows nothing.
}

PopupCollectLoginReward* PopupHelper::ShowCollectReward() {
    return NotBuilt("PopupCollectReward");  // Placeholder: shows nothing.
}

PopupSetUserName* PopupHelper::ShowSetUserName() {
    return ShowPopupAndInject<PopupSetUserName>("PopupSetUserName");
}

PopupTutorialReward* PopupHelper::ShowTutorialReward() {
    return ShowPopupAndInject<PopupTutorialReward>("PopupGenericReward");
}

PopupLeagueReward* PopupHelper::ShowPopupLeagueReward() {
    return ShowPopupAndInject<PopupLeagueReward>("PopupLeagueReward");
}

PopupLeagueV2Reward* PopupHelper::ShowPopupLeagueV2Reward() {
    return ShowPopupAndInject<PopupLeagueV2Reward>("PopupLeagueV2Reward");
}

PopupMasteryRewardUnlocked* PopupHelper::ShowMasteryRewardUnlocked() {
    return ShowPopupAndInject<PopupMasteryRewardUnlocked>("PopupMasteryRewardUnlocked");
}

PopupMasteryLevelUp* PopupHelper::ShowMasteryLevelUp() {
    return ShowPopupAndInject<PopupMasteryLevelUp>("PopupMasteryLevelUp");
}

PopupMasteryFinalMilestone* PopupHelper::ShowMasteryFinalMilestone() {
    return ShowPopupAndInject<PopupMasteryFinalMilestone>("PopupMasteryFinalMilestone");
}

PopupConfirmChallengeReroll* PopupHelper::ShowConfirmChallengeReroll() {
    return ShowPopupAndInject<PopupConfirmChallengeReroll>("PopupConfirmChallengeReroll");
}

}  // namespace vusk
