/*
 * Carries out small changes on Qt items: removing children, triggering animations, and placing or
 * aligning items. It also starts the shared interpolation routine on a host.
 */
#include "foundation/util/ItemExtensions.h"

#include "foundation/util/CoroutineTools.h"

namespace vusk::CommonExtensions {

void DestroyAllChildren(QQuickItem& parent, const QQuickItem* except) {
    // `childItems` returns a copy of the list, so destroying a child does not disturb the loop.
    for (QQuickItem* child : parent.childItems())
        if (child != except) DestroyItem(*child);
}

void SetTriggerSafe(QObject* animator, const char* trigger) {
    if (animator) QMetaObject::invokeMethod(animator, trigger);
}

void SetPosition(QQuickItem& item, Vector2d screenPosition) {
    // Screen y grows upwards and item y downwards: under a parent 600 high, a screen y of 100
    // becomes 500. Without a parent the height counts as 0.
    const double canvasHeight = item.parentItem() ? item.parentItem()->height() : 0;
    const QPointF point(screenPosition.x, canvasHeight - screenPosition.y);
    item.setPosition(point - item.transformOriginPoint());
}

// Positions are relative to each item's own parent, so the two items coincide only if their
// parents do.
void CopyTransform(QQuickItem& item, const QQuickItem& copyFrom) {
    item.setPosition(copyFrom.position());
    item.setRotation(copyFrom.rotation());
    item.setScale(copyFrom.scale());
}

}  // namespace vusk::CommonExtensions

namespace vusk::VuskExtensions {

RoutineHandle LerpFromToGameTime(Behaviour& host, float from, float to, float duration,
                                 float startDelay, std::function<void(float)> update,
                                 std::function<void()> onFinish) {
    return host.StartRoutine(CoroutineTools::FromToLerpCoroutineGameTime(
        from, to, duration, startDelay, std::move(update), std::move(onFinish)));
}

}  // namespace vusk::VuskExtensions
