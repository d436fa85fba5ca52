#pragma once

#include <vector>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class Behaviour;
class IVuskMap;
class MainView;

enum class FrameRateRequest { HighFrameRate, AnimationUpdateRate, HighFrameAndUpdateRate };

/// Saves battery. The game runs at the high frame rate only while something moves, and skips the
/// drawing of most frames while the player sits in a menu where nothing does.
class FrameRateController : public Owner {
public:
    void Initialize();
    void Tick();

    /// Call it with true when an animation starts and with false when it ends. A request lasts
    /// until it is withdrawn, even when its behaviour is destroyed.
    void RequestAnimationUpdateRate(const Behaviour* behaviour, bool value,
                                    FrameRateRequest request);

    /// Every frame is drawn.
    bool IsAnimationUpdateRate() const { return isAnimationUpdateRate; }
    void SetIsAnimationUpdateRate(bool value);

private:
    /// Each behaviour is known by its lifetime, which no later one can share.
    using Requests = std::vector<Lifetime>;

    static void SetRequest(const Behaviour* behaviour, Requests& requests, bool value);
    void OnAllScenesLoaded();
    void SetIsHighFPS(bool value);

    Inject<IVuskMap> vuskMap;

    Handle<MainView> mainView;
    bool isMapPositionChange = false;
    bool allScenesLoaded = false;
    bool isHighFPS = false;
    bool isAnimationUpdateRate = false;
    Requests animationUpdateRateRequests;
    Requests highFrameRateRequests;
};

}  // namespace vusk
