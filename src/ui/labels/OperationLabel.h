#pragma once

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

/// The label of an operation.
/// Placeholder: it draws nothing yet.
class OperationLabel : public AbstractVuskLabel {
public:
    void Dissolve() {}
};

}  // namespace vusk
