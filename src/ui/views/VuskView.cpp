/*
 * Keeps a view on the screen from the start of its show animation to the end of its hide
 * animation, with a raised frame rate during both. Its scale follows `presence`.
 */
#include "ui/views/VuskView.h"

#include "core/system/FrameRateController.h"
#include "platform/toolkit/NavigationGraph.h"

namespace vusk {

VuskView::VuskView(QQuickItem* parent) : Showable(parent) {
    OnShowStart.Subscribe(this, [this] {
        SetOnScreen(true);
        RequestFrameRate(true);
        OnShow();
    });
    OnShowFinish.Subscribe(this, [this] { RequestFrameRate(false); });
    OnHideStart.Subscribe(this, [this] {
        RequestFrameRate(true);
        OnHide();
    });
    OnHideFinish.Subscribe(this, [this] {
        RequestFrameRate(false);
        SetOnScreen(false);
    });
    connect(this, &Showable::presenceChanged, this, &VuskView::ApplyScale);
}

void VuskView::Back() {
    navigationGraph->GoBack();
}

// The node name comes from the template, so the view can register only once its properties are
// set. It starts off the screen.
void VuskView::componentComplete() {
    Showable::componentComplete();
    SetOnScreen(false);
    ApplyScale();
    navigationGraph->Register(nodeName.toStdString(), *this);
}

void VuskView::RequestFrameRate(bool isAnimating) {
    if (auto* controller = frameRateController.Find())
        controller->RequestAnimationUpdateRate(this, isAnimating,
                                               FrameRateRequest::HighFrameAndUpdateRate);
}

void VuskView::SetOnScreen(bool value) {
    // The old `isCulled` equals `value` only when the state changes: showing a culled view
    // compares true with true, and the culling is lifted.
    if (!staysActiveWhenHidden) setVisible(value);
    else if (std::exchange(isCulled, !value) == value) SetCulled(*this, isCulled);
}

// With a `hiddenScale` of 0.5, a presence of 0.5 gives 0.75. At 1 the scale is left untouched.
void VuskView::ApplyScale() {
    // At a scale of exactly 0 no position can be mapped into the view.
    constexpr double SmallestScale = 0.00001;
    if (hiddenScale != 1)
        setScale(std::lerp(std::max(hiddenScale, SmallestScale), 1.0, Presence()));
}

}  // namespace vusk

#include "moc_VuskView.cpp"
