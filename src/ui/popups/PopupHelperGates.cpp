#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

PopupMandatoryUpdate* PopupHelper::ShowMandatoryUpdate() {
    return NotBuilt("PopupMandatoryUpdate");  // Placeholder: shows nothing.
}

PopupNoInternet* PopupHelper::ShowNoInternet() {
    return NotBuilt("PopupNoInternet");  // Placeholder: shows nothing.
}

PopupBanned* PopupHelper::ShowPlayerBanned() {
    return NotBuilt("PopupBanned");  // Placeholder: shows nothing.
}

PopupNoGPS* PopupHelper::ShowNoGPS() {
    return NotBuilt("PopupNoGPS");  // Placeholder: shows nothing.
}

PopupNoGPSSimple* PopupHelper::ShowNoGPSSimple() {
    return NotBuilt("PopupNoGPSSimple");  // Placeholder: shows nothing.
}

PopupSystemTimeNotValid* PopupHelper::ShowSystemTimeNotValid() {
    return NotBuilt("PopupSystemTimeNotValid");  // Placeholder: shows nothing.
}

PopupPreventDuplicateLogin* PopupHelper::ShowPreventDuplicateLogin() {
    return NotBuilt("PopupPreventDuplicateLogin");  // Placeholder: shows nothing.
}

PopupConnectionError* PopupHelper::ShowConnectionError() {
    return NotBuilt("PopupConnectionError");  // Placeholder: shows nothing.
}

PopupDiskSpaceLow* PopupHelper::ShowDiskSpaceLow() {
    return ShowPopupAndInject<PopupDiskSpaceLow>("PopupDiskSpaceLow");
}

}  // namespace vusk
