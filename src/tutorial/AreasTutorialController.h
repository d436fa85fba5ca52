#pragma once

namespace vusk {

/// The tutorial of buying another play area.
/// Placeholder: there is no instance yet.
class AreasTutorialController {
public:
    static AreasTutorialController* Instance() { return nullptr; }
    bool IsUnfinished() const { return false; }
    void TryStartTutorial() {}
};

}  // namespace vusk
