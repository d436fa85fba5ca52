#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// The combo meter of the map screen.
/// Placeholder: it shows nothing yet.
class MainComboMeter : public Widget {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
