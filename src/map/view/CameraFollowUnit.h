#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

class Fingers;
class IVuskMap;
class SceneUnit;

/// Keeps the map on one unit while a tutorial shows it driving.
class CameraFollowUnit final : public Behaviour {
public:
    Handle<SceneUnit> followTarget;
    /// After a few seconds, a touch ends the following and gives the map back to the player.
    bool allowFreeMapControl = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnFingerDown();

    Inject<IVuskMap> vuskMap;
    Inject<Fingers> fingers;

    double enabledAtTime = 0;
};

}  // namespace vusk
