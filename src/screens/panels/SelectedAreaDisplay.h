#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// Names the selected area for a moment when it changes.
/// Placeholder: it shows nothing yet.
class SelectedAreaDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
