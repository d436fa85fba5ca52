#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace vusk {

/// Raises its callbacks right after it starts, and then whenever more than `interval` seconds of
/// real time have passed since the last time.
class CheckInterval final : public Behaviour {
public:
    /// The callback is kept as long as the check; `Guard` it when its target is shorter-lived.
    static CheckInterval& New(std::string name, float interval, std::function<void()> callback);

    std::string name;
    float interval = 0;
    Event<> callbacks;

private:
    void Start() override;
    void Update() override;

    double timeLastCheck = 0;
};

namespace VuskTools {

/// Calls `onAction` and renews the stamp when more than `interval` real seconds have passed.
void CheckInterval(double& timeLastCheck, float interval, const std::function<void()>& onAction);

}  // namespace VuskTools
}  // namespace vusk
