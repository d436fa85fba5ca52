#pragma once

#include "ui/kit/VuskButton.h"

namespace vusk {

/// The phone that rings on the map screen.
/// Placeholder: it does not show how long it will ring.
class ButtonPrioCall : public VuskButton {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
