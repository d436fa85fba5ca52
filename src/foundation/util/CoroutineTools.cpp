/*
 * Moves a value from one number to another over game time and hands each step to a callback.
 */
#include "foundation/util/CoroutineTools.h"

#include "foundation/util/CommonExtensions.h"
#include "platform/base/Math.h"
#include "platform/engine/Time.h"

namespace vusk::CoroutineTools {

Routine FromToLerpCoroutineGameTime(float from, float to, float duration, float startDelay,
                                    std::function<void(float)> update,
                                    std::function<void()> onFinish) {
    update(from);
    co_await Seconds{startDelay};

    // Taken after the delay, so that the delay does not use up the duration. A duration of 0 skips
    // the loop.
    const double start = Time::Game();
    while (Time::Game() < start + duration) {
        update(Math::Lerp(from, to, static_cast<float>((Time::Game() - start) / duration)));
        co_await Frames{1};
    }
    // The loop stops without reporting once the time is up, so the exact target is delivered here.
    update(to);
    CommonExtensions::InvokeSafe(onFinish);
}

}  // namespace vusk::CoroutineTools
