/*
 * Opens the popups for login bonuses, rewards, mastery and challenge rerolls. Apart from the login
 * bonus, which looks for popups already in the scene, the methods that open something go straight
 * to `ShowPopupAndInject` and return its result, null included. The popup type and the name passed
 * with it are separate choices and differ in places.
 */
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "progression/login_bonus/PopupCollectLoginCompensation.h"
#include "progression/login_bonus/PopupCollectLoginReward.h"
#include "progression/login_bonus/PopupLoginBonus2.h"
#include "progression/mastery/MasteryPopups.h"
#include "screens/naming/PopupSetUserName.h"
#include "tutorial/PopupTutorialReward.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

// Does nothing but log a warning if the bonus popup, or the one that collects its reward, is in
// the scene. Nothing is returned, so a caller can't tell whether a popup was opened.
void PopupHelper::ShowLoginBonus2() {
    if (FindInScene<PopupLoginBonus2>())
        return Log::Warning("Daily Login Bonus already on screen. Preventing to show twice.");
    if (FindInScene<PopupCollectLoginReward>())
        return Log::Warning("Collect Login Bonus already on screen. Preventing to show twice.");
    // The frame number shows in the log whether two calls came within the same frame.
    Log::Info("ShowLoginBonus2. frame: {}", Time::Frame());
    ShowPopupAndInject<PopupLoginBonus2>("PopupLoginBonus2");
}

PopupCollectLoginCompensation* PopupHelper::ShowLoginCompensation() {
    return ShowPopupAndInject<PopupCollectLoginCompensation>("PopupLoginCompensation");
}

// The name is not that of the class here, so renaming the class is no reason to change the string.
PopupCollectLoginReward* PopupHelper::ShowCollectReward() {
    return ShowPopupAndInject<PopupCollectLoginReward>("PopupCollectReward");
}

PopupSetUserName* PopupHelper::ShowSetUserName() {
    return ShowPopupAndInject<PopupSetUserName>("PopupSetUserName");
}

// Uses the name of a generic reward, while callers get the tutorial's own type.
PopupTutorialReward* PopupHelper::ShowTutorialReward() {
    return ShowPopupAndInject<PopupTutorialReward>("PopupGenericReward");
}

PopupLeagueReward* PopupHelper::ShowPopupLeagueReward() {
    return NotBuilt("PopupLeagueReward");  // Placeholder: shows nothing.
}

PopupLeagueV2Reward* PopupHelper::ShowPopupLeagueV2Reward() {
    return NotBuilt("PopupLeagueV2Reward");  // Placeholder: shows nothing.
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
