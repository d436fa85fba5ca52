/*
 * Repeats an action by comparing a stamp with real time at each update; the member passes its own
 * stamp to the free function, which renews it.
 */
#include "foundation/util/CheckInterval.h"

#include "foundation/util/CommonExtensions.h"
#include "platform/engine/Time.h"

namespace vusk {

CheckInterval& CheckInterval::New(std::string name, float interval,
                                  std::function<void()> callback) {
    auto& check = Spawn<CheckInterval>();
    check.name = std::move(name);
    check.interval = interval;
    if (callback) check.callbacks.Subscribe(&check, std::move(callback));
    return check;
}

void CheckInterval::Start() {
    // Setting the stamp back by one interval makes the first call due as soon as the clock moves
    // on.
    timeLastCheck = Time::Real() - interval;
}

void CheckInterval::Update() {
    VuskTools::CheckInterval(timeLastCheck, interval, [this] { callbacks(); });
}

void VuskTools::CheckInterval(double& timeLastCheck, float interval,
                              const std::function<void()>& onAction) {
    if (Time::Real() <= timeLastCheck + interval) return;
    CommonExtensions::InvokeSafe(onAction);
    // The clock is read again after the action, so its running time does not count towards the
    // next interval. Missed intervals are not made up for.
    timeLastCheck = Time::Real();
}

}  // namespace vusk
