#pragma once

#include <cstdint>

#include "platform/base/DateTime.h"

/// The running game's clocks. All but the device's stand still during a frame.
namespace vusk::Time {

/// Seconds between two fixed steps.
inline constexpr float FixedDelta = 0.02F;

/// Game time in seconds: scaled, and standing still while the game is in the background.
double Game();
/// Game time since the last frame.
float Delta();
/// Real seconds since the start.
double Real();
/// Real time since the last frame.
float RealDelta();
/// The number of frames begun so far.
std::int64_t Frame();

/// What the device believes. Game rules ask `VuskDateTime` instead.
DateTime DeviceUtc();
DateTime DeviceLocal();
TimeSpan DeviceUtcOffset();
/// A local value as the device's local time: the same moment at the offset that the device has
/// now, so that it compares with `DeviceLocal()` across a change of zone or of summer time. A value
/// in UTC or without a zone is left as it is.
DateTime InDeviceZone(DateTime value);

}  // namespace vusk::Time
