/*
 * Opens the notices about things that hold up play, such as a lost connection, a ban or a
 * mandatory update. Most methods go straight to `ShowPopupAndInject`; the no-internet and banned
 * ones first search the scene for a popup of their type.
 */
#include "platform/base/Log.h"
#include "screens/gates/GatePopups.h"
#include "screens/gates/PopupBanned.h"
#include "screens/gates/PopupNoGPS.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

PopupMandatoryUpdate* PopupHelper::ShowMandatoryUpdate() {
    return ShowPopupAndInject<PopupMandatoryUpdate>("PopupMandatoryUpdate");
}

// Can be called again while the popup is up: the second call logs a warning and returns the popup
// it found. A caller therefore can't take the result for a new, untouched popup.
PopupNoInternet* PopupHelper::ShowNoInternet() {
    if (auto* shown = FindInScene<PopupNoInternet>()) {
        Log::Warning("No internet popup already visible. Not showing again.");
        return shown;
    }
    return ShowPopupAndInject<PopupNoInternet>("PopupNoInternet");
}

PopupBanned* PopupHelper::ShowPlayerBanned() {
    // The search goes by type, so it doesn't matter which code opened the popup that is found.
    if (auto* shown = FindInScene<PopupBanned>()) {
        Log::Warning("Banned popup already visible. Not showing again.");
        return shown;
    }
    return ShowPopupAndInject<PopupBanned>("PopupBanned");
}

PopupNoGPS* PopupHelper::ShowNoGPS() {
    return ShowPopupAndInject<PopupNoGPS>("PopupNoGPS");
}

PopupNoGPSSimple* PopupHelper::ShowNoGPSSimple() {
    return ShowPopupAndInject<PopupNoGPSSimple>("PopupNoGPSSimple");
}

PopupSystemTimeNotValid* PopupHelper::ShowSystemTimeNotValid() {
    return ShowPopupAndInject<PopupSystemTimeNotValid>("PopupSystemTimeNotValid");
}

PopupPreventDuplicateLogin* PopupHelper::ShowPreventDuplicateLogin() {
    return ShowPopupAndInject<PopupPreventDuplicateLogin>("PopupPreventDuplicateLogin");
}

PopupConnectionError* PopupHelper::ShowConnectionError() {
    return ShowPopupAndInject<PopupConnectionError>("PopupConnectionError");
}

PopupDiskSpaceLow* PopupHelper::ShowDiskSpaceLow() {
    return ShowPopupAndInject<PopupDiskSpaceLow>("PopupDiskSpaceLow");
}

}  // namespace vusk
