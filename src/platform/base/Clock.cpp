/*
 * Reads the machine's clocks through the standard library and Qt, and gives the results as the
 * game's own time types.
 */
#include "platform/base/Clock.h"

#include <QDateTime>
#include <chrono>

namespace vusk {
namespace {

template <class ChronoClock>
TimeSpan SinceEpoch() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // The cast drops whatever is finer than a tick.
    return {std::chrono::duration_cast<Ticks>(ChronoClock::now().time_since_epoch()).count()};
}

}  // namespace

TimeSpan SystemClock::Monotonic() const {
    return SinceEpoch<std::chrono::steady_clock>();
}

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>();
}

TimeSpan SystemClock::UtcOffset() const {
    // Read anew at each call, so a daylight saving change shows up.
    return TimeSpan::FromSeconds(QDateTime::currentDateTime().offsetFromUtc());
}

}  // namespace vusk
