#pragma once

namespace vusk {

enum class Tutorial3Task { _1_AskForGPS = 2 };

/// The main tutorial.
/// Placeholder: there is no instance yet.
class Tutorial3Controller {
public:
    static Tutorial3Controller* Instance() { return nullptr; }
    bool HasFinishedFirstStep() const { return false; }
    bool IsStepFinished(Tutorial3Task /*task*/) const { return false; }
};

}  // namespace vusk
