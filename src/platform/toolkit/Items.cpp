/*
 * Helpers for Qt Quick items that convert window positions to the canvas, arrange and restack
 * items, and walk the item tree to find what is drawn or would take a press. Paint order, anchors
 * and the culled flag come from Qt's private headers, which may change between Qt releases.
 */
#include "platform/toolkit/Items.h"

#include <private/qquickanchors_p.h>
#include <private/qquickitem_p.h>

#include "platform/engine/Inject.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

QPointF WindowToCanvas(QPointF windowPosition) {
    return Inject<Stage>()->Canvas().mapFromScene(windowPosition);
}

QPointF CanvasCentreOf(const QQuickItem& item) {
    return WindowToCanvas(item.mapToScene(item.boundingRect().center()));
}

void FillParent(QQuickItem& item) {
    QQuickAnchors* anchors = QQuickItemPrivate::get(&item)->anchors();
    anchors->setMargins(0);
    anchors->setFill(item.parentItem());
}

void BringToFront(QQuickItem& item) {
    QQuickItem* front = item.parentItem()->childItems().constLast();
    // An item can't be stacked after itself. It must have a parent, whose last child is the front
    // one.
    if (front != &item) item.stackAfter(front);
}

void DestroyChildren(QQuickItem& container) {
    for (QQuickItem* child : container.childItems()) {
        child->setVisible(false);
        DestroyItem(*child);
    }
}

QList<QQuickItem*> ChildrenBackToFront(const QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

bool IsDrawn(const QQuickItem& item) {
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        if (QQuickItemPrivate::get(above)->culled) return false;
    return item.isVisible();
}

QQuickItem* FindTapTarget(QQuickItem& root, QPointF windowPosition) {
    if (!root.isVisible() || !root.isEnabled() || QQuickItemPrivate::get(&root)->culled)
        return nullptr;
    const auto isInside = [&] { return root.contains(root.mapFromScene(windowPosition)); };
    // Children may stick out of an item that doesn't clip, so a position outside rules them out
    // only when it does.
    if (root.clip() && !isInside()) return nullptr;

    const QList<QQuickItem*> children = ChildrenBackToFront(root);
    // Backwards through the paint order, so that the item drawn last gets the first chance.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* target = FindTapTarget(**child, windowPosition)) return target;
    return root.acceptedMouseButtons().testFlag(Qt::LeftButton) && isInside() ? &root : nullptr;
}

}  // namespace vusk
