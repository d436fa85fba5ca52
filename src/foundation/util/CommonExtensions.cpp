/*
 * Runs an action later by starting one shared coroutine on the host, with a different kind of wait
 * for each function.
 */
#include "foundation/util/CommonExtensions.h"

namespace vusk::CommonExtensions {
namespace {

// The wait and the action are taken by value, so that the coroutine owns them after the caller has
// returned.
template <class Wait>
Routine InvokeAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    InvokeSafe(action);
}

}  // namespace

RoutineHandle InvokeDelayedBySeconds(Behaviour& host, std::function<void()> action,
                                     double seconds) {
    return host.StartRoutine(InvokeAfter(Seconds{seconds}, std::move(action)));
}

RoutineHandle InvokeDelayedBySecondsRealtime(Behaviour& host, std::function<void()> action,
                                             double seconds) {
    return host.StartRoutine(InvokeAfter(RealSeconds{seconds}, std::move(action)));
}

// No handle is given back, so the caller cannot stop this call on its own.
void InvokeDelayedByFrames(Behaviour& host, std::function<void()> action, int frames) {
    host.StartRoutine(InvokeAfter(Frames{frames}, std::move(action)));
}

}  // namespace vusk::CommonExtensions
