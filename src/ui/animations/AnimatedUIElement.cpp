/*
 * Builds the movement and scale tweens from which the flying elements put their animations
 * together; the caller chains and plays them.
 */
#include "ui/animations/AnimatedUIElement.h"

#include "platform/toolkit/Items.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

Tween AnimatedUIElement::Fly(Vector2d from, std::function<Vector2d()> to, double seconds,
                             Ease ease) {
    const auto move = [this, from, to = std::move(to)](double share) {
        // Recomputed from the start at each step, so at a share of 0.5 the picture is halfway to
        // wherever the target is then.
        MoveTo(from + (to() - from) * share);
    };
    return Tween::To(0, 1, seconds, move).Eased(ease);
}

Tween AnimatedUIElement::Scale(double from, double to, double seconds) {
    return Tween::To(from, to, seconds, [this](double value) { setScale(value); });
}

Vector2d CentreOf(const QQuickItem& item) {
    const QPointF centre = CanvasCentreOf(item);
    return {centre.x(), centre.y()};
}

}  // namespace vusk

#include "moc_AnimatedUIElement.cpp"
