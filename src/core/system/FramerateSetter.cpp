/*
 * Translates the two frame rates and the two update intervals into the engine's pacing values.
 * `SetProfile` is built from `SetTarget` and `SetInterval`, and then tells its listeners. The
 * functions share one `State` per game, while the interval is kept only in the engine.
 */
#include "core/system/FramerateSetter.h"

#include <QOperatingSystemVersion>

#include "platform/engine/Engine.h"

namespace vusk::FramerateSetter {
namespace {

struct State {
    FrameRate frameRate = FrameRate::Default;
    Profile previousProfile = Profile::MapLowFPS;
    Event<Profile, Profile> onProfileChanged;
};

/// An iPhone paces by its display; elsewhere vertical sync would overrule the target rate.
int VerticalSyncCount(bool isHigh) {
    if (QOperatingSystemVersion::currentType() != QOperatingSystemVersion::IOS) return 0;
    // On a display with 60 refreshes a second, waiting for one gives 60 frames and waiting for two
    // gives 30, which matches the two targets.
    return isHigh ? 1 : 2;
}

}  // namespace

void SetTarget(FrameRate frameRate) {
    const bool isHigh = frameRate == FrameRate::High;
    FramePacing& pacing = Engine::Current().pacing;
    pacing.targetFrameRate = isHigh ? TargetFrameRateHigh : TargetFrameRateDefault;
    pacing.verticalSyncCount = VerticalSyncCount(isHigh);
    PerGame<State>().frameRate = frameRate;
}

void SetInterval(UpdateInterval interval) {
    // The interval multiplies with the target rate: at 30 frames a second, `LowUpdate` draws 10.
    Engine::Current().pacing.renderInterval =
        interval == UpdateInterval::LowUpdate ? LowRenderingInterval : DefaultRenderingInterval;
}

void SetProfile(Profile profile) {
    const bool isHigh = profile == Profile::MapHighFPS || profile == Profile::MenuHighFPS;
    SetTarget(isHigh ? FrameRate::High : FrameRate::Default);
    // Only the slow menu skips frames; `MapLowFPS` runs at 30 but draws them all.
    SetInterval(profile == Profile::MenuLowFPS ? UpdateInterval::LowUpdate
                                               : UpdateInterval::DefaultUpdate);

    State& state = PerGame<State>();
    // Listeners run when the new pacing is already in place, and before the stored profile is
    // overwritten, since they are given the old one. The first call reports `MapLowFPS` as
    // previous.
    state.onProfileChanged(state.previousProfile, profile);
    state.previousProfile = profile;
}

FrameRate GetFrameRate() {
    return PerGame<State>().frameRate;
}

Event<Profile, Profile>& OnProfileChanged() {
    return PerGame<State>().onProfileChanged;
}

}  // namespace vusk::FramerateSetter
