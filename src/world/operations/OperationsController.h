#pragma once

#include "platform/engine/Event.h"

namespace vusk {

struct PlayerOperation;

/// Owns the operations.
/// Placeholder: it spawns none yet.
class OperationsController {
public:
    void RequestLoginOperations() {}

    Event<const std::shared_ptr<PlayerOperation>&> OnOperationFinished;
};

}  // namespace vusk
