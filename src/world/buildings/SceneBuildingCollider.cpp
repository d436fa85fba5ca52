/*
 * Follows one finger at a time from press to release and tests it against the area's ground shape.
 * While the finger is over the area, the main view is told in each update and once more on
 * release. A click also requires that the press began on the area and the finger did not drag.
 */
#include "world/buildings/SceneBuildingCollider.h"

#include "core/hub/GameController.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/toolkit/Fingers.h"
#include "screens/main/MainView.h"

namespace vusk {

void SceneBuildingCollider::OnEnable() {
    fingers->OnFingerDown.Subscribe(this, [this](const FingerRef& finger) {
        // A newer finger replaces the one followed so far, whose release is then ignored.
        pointer = finger;
        wasPressed = IsUnder(*finger);
    });
    fingers->OnFingerUp.Subscribe(this, &SceneBuildingCollider::Release);
}

void SceneBuildingCollider::OnDisable() {
    fingers->OnFingerDown.Unsubscribe(this);
    fingers->OnFingerUp.Unsubscribe(this);
    // Without this, a finger from before the area was hidden would be reported once it is shown
    // again.
    pointer.reset();
}

void SceneBuildingCollider::Update() {
    if (pointer && IsUnder(*pointer)) ReportPointerOver();
}

void SceneBuildingCollider::Release(const FingerRef& finger) {
    if (finger != pointer) return;
    pointer.reset();
    if (!IsUnder(*finger)) return;
    // The map's tap follows at once, between two frames, and must know where it fell.
    ReportPointerOver();
    if (wasPressed && !finger->hasDragged) OnClick();
}

bool SceneBuildingCollider::IsUnder(const Finger& finger) const {
    if (finger.isOverGui) return false;
    // A canvas position may have no ground point, which counts as not on the area.
    const auto ground = camera->CanvasToGround({finger.position.x(), finger.position.y()});
    return ground && contains(*ground);
}

void SceneBuildingCollider::ReportPointerOver() const {
    if (MainView* mainView = gameController->GetMainView())
        mainView->OnMouseOverLockedBuildingArea();
}

}  // namespace vusk
