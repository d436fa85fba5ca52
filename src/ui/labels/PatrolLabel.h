#pragma once

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

struct PlayerPatrol;

/// The flag of a patrol.
/// Placeholder: it shows nothing yet.
class PatrolLabel : public AbstractVuskLabel {
public:
    void SetPlayerPatrol(const std::shared_ptr<PlayerPatrol>& /*record*/) {}
};

}  // namespace vusk
