#pragma once

#include "platform/engine/Event.h"

namespace vusk {

class OperationCommands;

enum class OperationCommandsType { Basic, ProgOp, Tutorial };

/// Opens and closes the operation panels.
/// Placeholder: it has no panels yet.
class OperationCanvasController {
public:
    /// Null while the panels are not loaded.
    OperationCommands* ShowOpCommands(OperationCommandsType /*commandType*/) { return nullptr; }

    Event<> OnShowOpCommands;
    Event<> OnHideOpCommands;
};

}  // namespace vusk
