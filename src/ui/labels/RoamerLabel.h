#pragma once

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

/// The label of the ice-cream truck.
/// Placeholder: it draws nothing yet.
class RoamerLabel : public AbstractVuskLabel {
public:
    void ForceUpdateUI() {}
};

}  // namespace vusk
