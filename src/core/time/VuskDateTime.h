#pragma once

#include <optional>

#include "platform/base/DateTime.h"

/// The only "now" that game rules know. It is the device's time once a server has confirmed that,
/// and otherwise a game clock that advances by frame time; so setting the device's clock forward
/// gains nothing.
namespace vusk::VuskDateTime {

/// Code that may run before the save game is loaded asks `IsInitialized` first.
DateTime UtcNow();

/// The game clock exists.
bool IsInitialized();

/// The last time check confirmed the device's clock.
bool IsSystemTimeValid();
void SetIsSystemTimeValid(bool value);

/// The game clock, which every tick of `GameController` sets.
std::optional<DateTime> FallbackTimeUtc();
void SetFallbackTimeUtc(std::optional<DateTime> value);

}  // namespace vusk::VuskDateTime
