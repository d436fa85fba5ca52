#pragma once

#include "tutorial/UserInteraction.h"

namespace vusk {

/// Answers whether a running tutorial locks an interaction.
/// Placeholder: no tutorial ever runs yet.
class TutorialInteractionController {
public:
    bool IsAnyTutorialRunning() const { return false; }
    bool IsLocked(UserInteraction /*interaction*/) const { return false; }
};

}  // namespace vusk
