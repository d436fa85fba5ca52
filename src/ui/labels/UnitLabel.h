#pragma once

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

/// The label of a unit.
/// Placeholder: it shows nothing yet.
class UnitLabel : public AbstractVuskLabel {
public:
    bool IsContainerActiveInHierarchy() const { return false; }
};

}  // namespace vusk
