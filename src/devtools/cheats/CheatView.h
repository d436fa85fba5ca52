#pragma once

#include "ui/views/VuskView.h"

namespace vusk {

/// The developers' panel.
/// Placeholder: an empty page.
class CheatView : public VuskView {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
