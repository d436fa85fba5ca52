#pragma once

#include <QList>
#include <QPointF>

class QQuickItem;

namespace vusk {

/// A position in the window as one on the canvas.
QPointF WindowToCanvas(QPointF windowPosition);
/// The middle of an item on the canvas.
QPointF CanvasCentreOf(const QQuickItem& item);

/// Anchors the item to all of its parent.
void FillParent(QQuickItem& item);
/// Puts the item in front of its siblings of the same `z`.
void BringToFront(QQuickItem& item);
/// Destroys the item's children at the end of the frame. They are hidden at once, so that they make
/// room for their successors.
void DestroyChildren(QQuickItem& container);

/// The children in the order in which they are drawn.
QList<QQuickItem*> ChildrenBackToFront(const QQuickItem& item);
/// Visible and not culled, and so are all its parents.
bool IsDrawn(const QQuickItem& item);
/// The topmost item at or below `root` that would take a press at that position in the window.
QQuickItem* FindTapTarget(QQuickItem& root, QPointF windowPosition);

}  // namespace vusk
