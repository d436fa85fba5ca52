#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "tutorial/UserInteraction.h"

namespace vusk {

class GameController;
class ITutorialController;
struct TutorialStep;

/// Unlocks single objects: it counts while its interaction is unlocked and its test holds.
struct UserInteractionCondition {
    UserInteraction userInteraction{};
    std::function<bool()> func;
};

/// The gate that a control asks, right before it acts, whether the running tutorial holds it back.
/// It also passes on the events of all tutorials. Outside of them nothing is locked.
class TutorialInteractionController : public Owner {
public:
    void Initialize();

    bool IsAnyTutorialRunning() const { return RunningTutorial() != nullptr; }
    /// Null while none is running.
    const TutorialStep* GetActiveStep() const;

    bool IsLocked(UserInteraction interaction) const;
    bool IsLockedWithCondition(UserInteraction parentInteraction,
                               const std::vector<UserInteractionCondition>& conditions) const;

    // The kinds of map object that the active step lets the player tap.
    bool IsClickMapUnit() const;
    bool IsClickMapBuilding() const;
    bool IsClickMapOp() const;
    bool IsClickMapHotspot() const;
    bool IsClickThroughUnit() const;

    // For the running tutorial, if there is one.
    void AbortPlacement() const;
    void ResumeAfterSettings() const;
    void SetVisible(bool value) const;

    Event<> OnActivateStep;
    Event<> OnTutorialFinished;
    Event<> OnTutorialStarted;

private:
    static ITutorialController* RunningTutorial();
    bool StepListsAnyOf(std::initializer_list<UserInteraction> interactions) const;
    void RelayEvents();
    void RelayStepActivation() const;

    Inject<GameController> gameController;
};

}  // namespace vusk
