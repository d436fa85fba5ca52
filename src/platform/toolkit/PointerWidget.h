#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// A finger on a widget. Positions are canvas pixels.
struct PointerEvent {
    int pointerId = 0;  // 0 for the mouse and the first touch.
    QPointF position;
    QPointF pressPosition;
};

/// A widget that takes the presses within its bounds, so that nothing behind it gets them. Qt hands
/// it the mouse and the first touch only.
class PointerWidget : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PointerWidget(QQuickItem* parent = nullptr);

    /// Whether it takes presses or lets them through.
    void SetTakesPointer(bool takes);

protected:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The finger slid off the widget, or a scrolling list took it over.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// The end of every press, however it ended.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger was lifted over the widget.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void Follow(const QMouseEvent& event);

    PointerEvent pointer;
    bool isPointerHeld = false;
    bool isPointerInside = false;
};

}  // namespace vusk
