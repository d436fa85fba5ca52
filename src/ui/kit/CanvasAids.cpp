/*
 * Helps items to fit their parent, keep their drawing order and receive touches. The scaler refits
 * whenever its parent's width or height changes, and the touch handler listens to all fingers and
 * picks out those that land on it.
 */
#include "ui/kit/CanvasAids.h"

#include "platform/base/Math.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"

namespace vusk {

// At 9:16 the first term is 1 and the second 0, which gives 0.5.
double VuskCanvasScaler::MatchWidthOrHeight(QSizeF screen) {
    const double aspect = screen.width() / screen.height();
    return (Math::InverseLerp(AspectSlimDevice, AspectDefault, aspect) +
            Math::InverseLerp(AspectDefault, AspectFatDevice, aspect)) /
           2;
}

void VuskCanvasScaler::Awake() {
    // Scaling from the top left keeps that corner on the parent's corner.
    setTransformOrigin(TopLeft);
    connect(parentItem(), &QQuickItem::widthChanged, this, &VuskCanvasScaler::Fit);
    connect(parentItem(), &QQuickItem::heightChanged, this, &VuskCanvasScaler::Fit);
    Fit();
}

void VuskCanvasScaler::Fit() {
    const QSizeF screen = parentItem()->size();
    // An empty parent would give a scale of zero or an undefined aspect.
    if (screen.isEmpty()) return;
    const double match = MatchWidthOrHeight(screen);
    setScale(std::pow(screen.width() / Stage::CanvasWidth, 1 - match) *
             std::pow(screen.height() / Stage::CanvasHeight, match));
    // Divides by the scale just set, so that the scaled item covers the parent: 1080 wide at scale
    // 2 becomes 540.
    setSize(screen / scale());
}

void FixSortOrderInEditor::OnEnable() {
    if (!canvas) return;
    // Qt sorts again only when the value changes.
    const double order = canvas->z();
    canvas->setZ(order + 1);
    canvas->setZ(order);
}

void RectStretchOnCreation::Awake() {
    FillParent(*this);
}

void PointerMultiTouchHandler::Awake() {
    Inject<Fingers>()->OnFingerDown.Subscribe(this, [this](const FingerRef& finger) {
        const Stage& stage = *Inject<Stage>();
        const QQuickItem* target = stage.TapTargetAt(stage.Canvas().mapToScene(finger->position));
        // A finger on an item that covers this one has another target and is not reported.
        if (target == this) OnPointerDownEvent({finger->id, finger->position, finger->position});
    });
}

}  // namespace vusk

#include "moc_CanvasAids.cpp"
