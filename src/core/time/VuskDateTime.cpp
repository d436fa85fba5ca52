/*
 * Chooses between the device's clock and the game clock on every read, from state held per game
 * that other code fills through the setters.
 */
#include "core/time/VuskDateTime.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Time.h"

namespace vusk::VuskDateTime {
namespace {

struct State {
    bool isSystemTimeValid = false;
    std::optional<DateTime> fallbackTimeUtc;
    bool wasEarlyReadLogged = false;
};

}  // namespace

DateTime UtcNow() {
    State& state = PerGame<State>();
    // A confirmed device clock wins over the game clock, even when both are there.
    if (state.isSystemTimeValid) return Time::DeviceUtc();
    if (state.fallbackTimeUtc) return *state.fallbackTimeUtc;

    // `exchange` sets the mark while reading it, so the warning appears once rather than on every
    // early read.
    if (!std::exchange(state.wasEarlyReadLogged, true))
        Log::Warning("The time was read before the game clock exists. Using the device's time.");
    return Time::DeviceUtc();
}

bool IsInitialized() {
    // Asks only for the game clock: confirming the device's time does not make this true.
    return FallbackTimeUtc().has_value();
}

bool IsSystemTimeValid() {
    return PerGame<State>().isSystemTimeValid;
}

void SetIsSystemTimeValid(bool value) {
    PerGame<State>().isSystemTimeValid = value;
}

std::optional<DateTime> FallbackTimeUtc() {
    return PerGame<State>().fallbackTimeUtc;
}

void SetFallbackTimeUtc(std::optional<DateTime> value) {
    PerGame<State>().fallbackTimeUtc = value;
}

}  // namespace vusk::VuskDateTime
