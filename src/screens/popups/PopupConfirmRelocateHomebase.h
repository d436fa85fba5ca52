#pragma once

#include "ui/popups/PopupConfirmOrCancel.h"

namespace vusk {

/// Asks before all of the player's areas are moved to new places.
class PopupConfirmRelocateHomebase : public PopupConfirmOrCancel {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
