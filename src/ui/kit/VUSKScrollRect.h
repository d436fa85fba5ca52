#pragma once

#include <array>

#include "platform/engine/Event.h"
#include "platform/toolkit/PointerWidget.h"

namespace vusk {

/// A window onto a larger `content` item, which a finger drags and flings and the wheel scrolls. A
/// drag that begins on a button in it takes the press over. Disabling the behaviour locks it.
class VUSKScrollRect : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    Q_ENUM(MovementType)

    explicit VUSKScrollRect(QQuickItem* parent = nullptr);

    QQuickItem& Content() const { return *content; }
    bool IsDragging() const { return isDragging; }
    /// Of the content, in canvas pixels a second.
    QPointF Velocity() const { return {axes[X].velocity, axes[Y].velocity}; }
    void SetVelocity(QPointF value);
    void StopMovement() { SetVelocity({}); }

    /// 0 shows the left end, 1 the right.
    double HorizontalNormalizedPosition() const { return Scrolled(X); }
    void SetHorizontalNormalizedPosition(double value) { ScrollTo(X, value); }
    /// 1 shows the top, 0 the bottom.
    double VerticalNormalizedPosition() const { return 1 - Scrolled(Y); }
    void SetVerticalNormalizedPosition(double value) { ScrollTo(Y, 1 - value); }
    QPointF NormalizedPosition() const;
    void SetNormalizedPosition(QPointF value);

    /// With the normalised position.
    Event<QPointF> OnValueChanged;
    Event<const PointerEvent&> OnAfterBeginDrag;

private:
    enum AxisName { X, Y };

    struct Axis {
        double velocity = 0;
        double lastPosition = 0;
        double positionAtDragStart = 0;
    };

    void LateUpdate() override;
    void OnDisable() override;

    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Press(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Move(*event); }
    void mouseReleaseEvent(QMouseEvent* /*event*/) override { EndDrag(); }
    void mouseUngrabEvent() override { EndDrag(); }
    void wheelEvent(QWheelEvent* event) override;

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    bool IsDragGesture(QPointF travel) const;
    void BeginDrag(QPointF windowPosition);
    void EndDrag();
    void Coast(AxisName axis, double seconds);

    bool Scrolls(AxisName axis) const { return axis == X ? horizontal : vertical; }
    double Position(AxisName axis) const { return axis == X ? content->x() : content->y(); }
    void SetPosition(AxisName axis, double value);
    /// How much of the content is out of view.
    double Range(AxisName axis) const;
    /// The nearest position that leaves no gap beside the content.
    double Confined(AxisName axis, double position) const;
    double Scrolled(AxisName axis) const;
    void ScrollTo(AxisName axis, double share);

    TEMPLATE_FIELD(QQuickItem*, content);
    TEMPLATE_OPTION(bool, horizontal, true);
    TEMPLATE_OPTION(bool, vertical, true);
    TEMPLATE_OPTION(MovementType, movementType, MovementType::Elastic);
    /// Seconds in which most of an overshoot springs back.
    TEMPLATE_OPTION(double, elasticity, 0.1);
    TEMPLATE_OPTION(bool, inertia, true);
    /// The share of its speed that a fling has left after a second.
    TEMPLATE_OPTION(double, decelerationRate, 0.135);
    TEMPLATE_OPTION(double, scrollSensitivity, 1);

    std::array<Axis, 2> axes;
    QPointF pressedAt;  // In the window, as is the next.
    QPointF dragStartedAt;
    bool isDragging = false;
};

}  // namespace vusk
