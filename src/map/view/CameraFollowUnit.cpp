/*
 * Refocuses the map on the target in every LateUpdate, without animation, until a touch hands
 * control to the player and disables this behaviour.
 */
#include "map/view/CameraFollowUnit.h"

#include "map/view/IVuskMap.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Fingers.h"
#include "world/units/SceneUnit.h"

namespace vusk {

constexpr double ShortestFollowSeconds = 3;
/// Only an animated focus zooms, so the follow never changes the zoom.
constexpr float FocusZoom = 16;

void CameraFollowUnit::OnEnable() {
    enabledAtTime = Time::Game();
    fingers->OnFingerDown.Subscribe(this, &CameraFollowUnit::OnFingerDown);
}

void CameraFollowUnit::OnDisable() {
    fingers->OnFingerDown.Unsubscribe(this);
}

void CameraFollowUnit::LateUpdate() {
    if (followTarget) vuskMap->Focus(followTarget->Coords(), false, false, FocusZoom);
}

void CameraFollowUnit::OnFingerDown() {
    if (!allowFreeMapControl || vuskMap->AllowUserControl()) return;
    // Touches within the first three seconds after enabling, the third included, do not end the
    // following.
    if (Time::Game() - enabledAtTime <= ShortestFollowSeconds) return;
    vuskMap->SetAllowUserControl(true);
    SetBehaviourEnabled(false);
}

}  // namespace vusk
