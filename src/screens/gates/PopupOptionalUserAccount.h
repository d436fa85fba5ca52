#pragma once

#include "ui/popups/PopupConfirmOrCancel.h"

namespace vusk {

/// Suggests linking an account before the player spends real money.
class PopupOptionalUserAccount : public PopupConfirmOrCancel {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
