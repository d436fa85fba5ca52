#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

PopupCollectOpReward* PopupHelper::ShowCollectOpReward(SceneOperation& /*sceneOperation*/) {
    return NotBuilt("PopupCollectOpReward");  // Placeholder: shows nothing.
}

PopupHotspotCompleted* PopupHelper::ShowHotspotCompleted() {
    return NotBuilt("PopupHotspotCompleted");  // Placeholder: shows nothing.
}

PopupPrioCall* PopupHelper::ShowPopupPrioCall() {
    return NotBuilt("PopupPrioCall");  // Placeholder: shows nothing.
}

PopupIceCreamTruck* PopupHelper::ShowPopupIceCreamTruck() {
    return NotBuilt("PopupIceCreamTruck");  // Placeholder: shows nothing.
}

PopupGift* PopupHelper::ShowPopupGift(SceneGift& /*sceneGift*/) {
    return NotBuilt("PopupGift");  // Placeholder: shows nothing.
}

PopupConfirmProgressionReroll* PopupHelper::ShowConfirmProgressionReroll() {
    return ShowPopupAndInject<PopupConfirmProgressionReroll>("PopupConfirmProgressionReroll");
}

PopupCombometerHelpscreen* PopupHelper::ShowCombometerHelp() {
    return NotBuilt("PopupCombometerHelp");  // Placeholder: shows nothing.
}

PopupComboLevelUp* PopupHelper::ShowComboLevelUp() {
    return NotBuilt("PopupComboLevelUp");  // Placeholder: shows nothing.
}

PopupChallengeReset* PopupHelper::ShowPopupChallengeReset() {
    return NotBuilt("PopupChallengeReset");  // Placeholder: shows nothing.
}

}  // namespace vusk
