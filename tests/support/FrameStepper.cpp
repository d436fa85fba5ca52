/*
 * Drives the engine frame by frame; Run and RunUntil both turn seconds into calls of Step.
 */
#include "tests/support/FrameStepper.h"

#include "platform/base/Math.h"

namespace vusk::test {

void FrameStepper::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        PassTime(TimeSpan::FromSeconds(frameSeconds));
        GetEngine().RunFrame();
        AfterFrame();
    }
}

void FrameStepper::Run(double seconds) {
    Step(Math::RoundToInt(seconds / frameSeconds));
}

bool FrameStepper::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    GetEngine();
    // The condition is checked before the timeout, so one met by the last frame still succeeds.
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= timeoutSeconds) return false;
        Step();
    }
    return true;
}

}  // namespace vusk::test
