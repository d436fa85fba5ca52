#pragma once

#include "ui/views/VuskView.h"

namespace vusk {

/// The mastery screen.
/// Placeholder: an empty page.
class MasteryView : public VuskView {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
