#pragma once

#include <functional>

#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"

namespace vusk::test {

/// When every test begins: a Wednesday morning.
inline DateTime StartOfTests() {
    return DateTime::Utc(2026, 5, 13, 9, 0, 0);
}

/// Drives an engine on a manual clock.
class FrameStepper {
public:
    virtual ~FrameStepper() = default;

    /// The engine, made current.
    virtual Engine& GetEngine() = 0;

    template <class Service>
    Service& Get() {
        return GetEngine().Services().Get<Service>();
    }

    void Step(int frames = 1);
    void Run(double seconds);
    /// Whether the condition came true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);
    /// Lets time pass without a frame.
    virtual void PassTime(TimeSpan span) { clock.Advance(span); }

    /// The device's clock.
    ManualClock clock{StartOfTests()};
    /// Long plays use longer frames, up to a third of a second.
    double frameSeconds = 0.02;

private:
    virtual void AfterFrame() {}
};

}  // namespace vusk::test
