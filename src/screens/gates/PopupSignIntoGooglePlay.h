#pragma once

#include "ui/popups/PopupConfirmOrCancel.h"

namespace vusk {

/// Says that the app store names no prices until the player signs in.
class PopupSignIntoGooglePlay : public PopupConfirmOrCancel {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
