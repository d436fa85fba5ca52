/*
 * Opens the popups for things met on the map, and for combos, progression rerolls and challenge
 * resets. The two that concern an object of the scene receive it by reference and pass it to the
 * popup after `ShowPopupAndInject` has returned; the rest need no data.
 */
#include "progression/combo/PopupComboLevelUp.h"
#include "progression/combo/PopupCombometerHelpscreen.h"
#include "progression/mastery/PopupChallengeReset.h"
#include "progression/seasons/PopupIceCreamTruck.h"
#include "screens/popups/PopupCollectOpReward.h"
#include "screens/popups/PopupGift.h"
#include "screens/popups/PopupHotspotCompleted.h"
#include "screens/widgets/PopupPrioCall.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

// The popup is given a plain pointer, which keeps nothing alive, so the operation has to exist for
// as long as the popup uses it.
PopupCollectOpReward* PopupHelper::ShowCollectOpReward(SceneOperation& sceneOperation) {
    auto* popup = ShowPopupAndInject<PopupCollectOpReward>("PopupCollectOpReward", true);
    if (popup) popup->SetSceneOperation(&sceneOperation);
    return popup;
}

PopupHotspotCompleted* PopupHelper::ShowHotspotCompleted() {
    return ShowPopupAndInject<PopupHotspotCompleted>("PopupHotspotCompleted");
}

PopupPrioCall* PopupHelper::ShowPopupPrioCall() {
    return ShowPopupAndInject<PopupPrioCall>("PopupPrioCall");
}

PopupIceCreamTruck* PopupHelper::ShowPopupIceCreamTruck() {
    return ShowPopupAndInject<PopupIceCreamTruck>("PopupIceCreamTruck");
}

PopupGift* PopupHelper::ShowPopupGift(SceneGift& sceneGift) {
    auto* popup = ShowPopupAndInject<PopupGift>("PopupGift");
    // The gift arrives only now, so popup code that runs during `ShowPopupAndInject` can't use it
    // yet.
    if (popup) popup->Init(sceneGift);
    return popup;
}

PopupConfirmProgressionReroll* PopupHelper::ShowConfirmProgressionReroll() {
    return ShowPopupAndInject<PopupConfirmProgressionReroll>("PopupConfirmProgressionReroll");
}

PopupCombometerHelpscreen* PopupHelper::ShowCombometerHelp() {
    return ShowPopupAndInject<PopupCombometerHelpscreen>("PopupCombometerHelp");
}

PopupComboLevelUp* PopupHelper::ShowComboLevelUp() {
    return ShowPopupAndInject<PopupComboLevelUp>("PopupComboLevelUp");
}

PopupChallengeReset* PopupHelper::ShowPopupChallengeReset() {
    return ShowPopupAndInject<PopupChallengeReset>("PopupChallengeReset");
}

}  // namespace vusk
