#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Event.h"
#include "tutorial/UserInteraction.h"

namespace vusk {

/// Unlocks a single object: it counts while its interaction is unlocked and its test holds.
struct UserInteractionCondition {
    UserInteraction userInteraction{};
    std::function<bool()> func;
};

/// Answers whether a running tutorial locks an interaction.
/// Placeholder: no tutorial ever runs yet.
class TutorialInteractionController {
public:
    bool IsAnyTutorialRunning() const { return false; }
    bool IsLocked(UserInteraction /*interaction*/) const { return false; }
    bool IsLockedWithCondition(UserInteraction /*parentInteraction*/,
                               const std::vector<UserInteractionCondition>& /*conditions*/) const {
        return false;
    }
    void AbortPlacement() {}

    bool IsClickMapUnit() const { return false; }
    bool IsClickMapBuilding() const { return false; }
    bool IsClickMapOp() const { return false; }
    bool IsClickMapHotspot() const { return false; }

    Event<> OnActivateStep;
    Event<> OnTutorialFinished;
};

}  // namespace vusk
