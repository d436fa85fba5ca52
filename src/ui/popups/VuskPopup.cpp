/*
 * Ties a popup's state to the show and hide events of `Showable`. While either animation runs, the
 * popup counts in the tally of transitions; map zoom goes off when showing starts and on again
 * when hiding starts.
 */
#include "ui/popups/VuskPopup.h"

#include "platform/base/Log.h"
#include "platform/slippy_map/TileSetControl.h"

namespace vusk {

VuskPopup::VuskPopup(QQuickItem* parent) : Showable(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    OnShowStart.Subscribe(this, &VuskPopup::OnShowAnimationStarted);
    OnShowFinish.Subscribe(this, [this] { isShowOrHideAnimation.Set(false); });
    OnHideStart.Subscribe(this, &VuskPopup::OnHideAnimationStarted);
    OnHideFinish.Subscribe(this, [this] {
        isShowOrHideAnimation.Set(false);
        // Listeners are told before the popup is destroyed or deactivated, so they still receive a
        // live object.
        OnHideFinished();
        if (destroyAfterHide) Destroy();
        else SetActive(false);
    });
}

void VuskPopup::Hide() {
    if (isHiding) Log::Warning("Already hiding popup");
    PlayHide();
}

void VuskPopup::SetIsVisible(bool value) {
    // `std::exchange` returns the old value, so setting the same value twice leaves the culling
    // alone.
    if (std::exchange(isInFront, value) != value) SetCulled(*this, !value);
}

void VuskPopup::OnShowAnimationStarted() {
    isHiding = false;
    isShowOrHideAnimation.Set(true);
    isAnimatedPopupFrameRate.Set(isAnimatedPopup);
    if (auto* control = mapControl.Find()) control->allowZoom = false;
}

void VuskPopup::OnHideAnimationStarted() {
    isHiding = true;
    isShowOrHideAnimation.Set(true);
    isAnimatedPopupFrameRate.Set(false);
    if (auto* control = mapControl.Find()) control->allowZoom = true;
}

void VuskPopup::OnHideFinished() {
    OnHidePopupFinished(*this);
}

}  // namespace vusk

#include "moc_VuskPopup.cpp"
