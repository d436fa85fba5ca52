#pragma once

#include "ui/popups/PopupConfirmOrCancel.h"

namespace vusk {

/// Offers a priority operation for watching an ad.
/// Placeholder: it has no template yet.
class PopupPrioCall : public PopupConfirmOrCancel {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
