#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

/// Prepares the player for the phone's question about tracking.
/// Placeholder: it has no template yet.
class PopupTrackingTransparency : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnConfirm;
};

}  // namespace vusk
