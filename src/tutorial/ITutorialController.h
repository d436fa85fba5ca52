#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace vusk {

struct TutorialStep;

/// Any of the tutorials, as the interaction gate and the overlay see it.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;

    /// As it is tracked, and as its terms begin.
    virtual std::string TutorialName() const = 0;
    /// Null without a save game, and past the last step.
    virtual const TutorialStep* GetActiveStep() const = 0;
    virtual void CompleteStepFromButton() = 0;
    virtual bool IsTutorialRunning() const = 0;
    virtual void AbortPlacement() = 0;
    virtual void ResumeAfterSettings() = 0;
    /// A hidden tutorial keeps running.
    virtual void SetIsVisible(bool value) = 0;

    Event<> OnActivateStep;
    /// Raised when it has stopped running.
    Event<> OnTutorialFinished;
    Event<> OnTutorialStarted;
};

}  // namespace vusk
