#pragma once

namespace vusk {

enum class AreasTutorialTask {
    _1_OpenAreasManager,
    _1_ClickButtonPurchaseArea,
    _1_OutroInstructions1,
    _1_OutroInstructions2,
    _1_OutroInstructions3,
};

/// The tutorial of buying another play area.
/// Placeholder: there is no instance yet.
class AreasTutorialController {
public:
    static AreasTutorialController* Instance() { return nullptr; }
    bool IsUnfinished() const { return false; }
    bool CompleteTask(AreasTutorialTask /*task*/) { return false; }
    void TryStartTutorial() {}
};

}  // namespace vusk
