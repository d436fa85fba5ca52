#pragma once

#include "tutorial/TutorialMachine.h"

namespace vusk {

/// The game's one tutorial of the class `Self`, to which screens report the tasks `Task`.
template <class Self, NamedEnum Task>
class AbstractTutorialController : public TutorialMachine {
public:
    using TutorialMachine::TutorialMachine;

    /// Null until the tutorials' scene is loaded.
    static Self* Instance() { return PerGame<Registration>().instance; }

    bool IsActive(Task task) const { return IsTaskActive(static_cast<int>(task)); }
    /// Also while it is not running.
    bool IsStepFinished(Task task) const { return IsTaskFinished(static_cast<int>(task)); }
    /// -1 for a task that no step has.
    int StepIndex(Task task) const { return IndexOfTask(static_cast<int>(task)); }

    /// Goes on to the next step if that is the active task, and answers whether it was.
    bool CompleteTask(Task task) {
        if (!IsActive(task)) return false;
        NextStep();
        return true;
    }

protected:
    static Task GetStepTask(const TutorialStep& step) {
        return static_cast<Task>(step.tutorialTask.value);
    }

    void Awake() override {
        TutorialMachine::Awake();
        PerGame<Registration>().instance = static_cast<Self*>(this);
    }

private:
    struct Registration {
        Handle<Self> instance;
    };
};

}  // namespace vusk
