#pragma once

#include "platform/engine/Event.h"

namespace vusk {
enum class FrameRate { Default, High };
}

/// Owns the engine's pacing: how often the game runs, and how many of its frames are drawn.
namespace vusk::FramerateSetter {

enum class Profile { MapLowFPS, MapHighFPS, MenuLowFPS, MenuHighFPS };
enum class UpdateInterval { DefaultUpdate, LowUpdate };

inline constexpr int TargetFrameRateHigh = 60;
inline constexpr int TargetFrameRateDefault = 30;
/// One frame in this many is drawn.
inline constexpr int LowRenderingInterval = 3;
inline constexpr int DefaultRenderingInterval = 1;

void SetTarget(FrameRate frameRate);
void SetInterval(UpdateInterval interval);
/// Sets both of the above.
void SetProfile(Profile profile);

/// What `SetTarget` was last given.
FrameRate GetFrameRate();
/// With the previous profile and the new one, also when they are the same.
Event<Profile, Profile>& OnProfileChanged();

}  // namespace vusk::FramerateSetter
