/*
 * Follows one press from its start to its release or to the loss of the grab, and turns Qt's mouse
 * events into down, exit, up and click calls. The held flag is cleared before the closing calls,
 * so an ungrab after a release does not report the end twice.
 */
#include "platform/toolkit/PointerWidget.h"

#include "platform/toolkit/Items.h"

namespace vusk {

PointerWidget::PointerWidget(QQuickItem* parent) : Widget(parent) {
    SetTakesPointer(true);
}

void PointerWidget::SetTakesPointer(bool takes) {
    setAcceptedMouseButtons(takes ? Qt::LeftButton : Qt::NoButton);
}

void PointerWidget::mousePressEvent(QMouseEvent* event) {
    pointer.pressPosition = pointer.position = WindowToCanvas(event->scenePosition());
    isPointerHeld = isPointerInside = true;
    OnPointerDown(pointer);
}

void PointerWidget::mouseMoveEvent(QMouseEvent* event) {
    if (isPointerHeld) Follow(*event);
}

void PointerWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!std::exchange(isPointerHeld, false)) return;
    Follow(*event);
    OnPointerUp(pointer);
    if (isPointerInside) OnPointerClick(pointer);
}

void PointerWidget::mouseUngrabEvent() {
    if (!std::exchange(isPointerHeld, false) || !GetLifetime().IsAlive()) return;
    if (isPointerInside) OnPointerExit(pointer);
    OnPointerUp(pointer);
}

void PointerWidget::Follow(const QMouseEvent& event) {
    pointer.position = WindowToCanvas(event.scenePosition());
    // contains() wants item coordinates, unlike the stored canvas position. Sliding back in makes
    // no call, but a release there still clicks.
    const bool wasInside = std::exchange(isPointerInside, contains(event.position()));
    if (wasInside && !isPointerInside) OnPointerExit(pointer);
}

}  // namespace vusk

#include "moc_PointerWidget.cpp"
