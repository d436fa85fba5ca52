/*
 * Moves a content item, whose x and y hold the scroll position, by drag, fling, wheel or code.
 * Mouse input sets the position at once; the late update then lets content that is not held coast,
 * measures how far each axis has moved since the last frame and raises one event for all of it.
 * During a drag the same measurement builds up the velocity for the fling.
 */
#include "ui/kit/VUSKScrollRect.h"

#include "platform/base/Math.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Items.h"

namespace vusk {
namespace {

// Decay alone never reaches zero. At the default rate a fling of 1000 pixels a second falls below
// this after about 2.3 seconds and stops.
constexpr double RestingSpeed = 10;
constexpr double RestingOvershoot = 0.5;
/// The share of a finger's travel that the content follows beyond its end.
constexpr double OvershootResistance = 0.4;
/// A fling takes the speed that the finger had over about this long.
constexpr double FlingMemorySeconds = 0.06;
/// Qt reports a notch of the wheel as 120.
constexpr double PixelsPerWheelUnit = 1.5;

}  // namespace

VUSKScrollRect::VUSKScrollRect(QQuickItem* parent) : Widget(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Without this, childMouseEventFilter is not called and a drag that begins on a child goes
    // unseen.
    setFiltersChildMouseEvents(true);
    setClip(true);
}

void VUSKScrollRect::SetVelocity(QPointF value) {
    axes[X].velocity = value.x();
    axes[Y].velocity = value.y();
}

QPointF VUSKScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void VUSKScrollRect::SetNormalizedPosition(QPointF value) {
    SetHorizontalNormalizedPosition(value.x());
    SetVerticalNormalizedPosition(value.y());
}

void VUSKScrollRect::LateUpdate() {
    const double seconds = Time::RealDelta();
    if (seconds <= 0) return;

    bool hasMoved = false;
    for (const AxisName name : {X, Y}) {
        if (!Scrolls(name)) continue;
        Axis& axis = axes[name];
        if (!isDragging) Coast(name, seconds);
        const double step = Position(name) - std::exchange(axis.lastPosition, Position(name));
        // A finger that rests before it lifts gives steps of 0, which wear the speed down, so
        // little fling follows. A frame of 0.015 seconds has a weight of 0.25.
        if (isDragging && inertia)
            axis.velocity = Math::Lerp(axis.velocity, step / seconds, seconds / FlingMemorySeconds);
        hasMoved = hasMoved || step != 0;
    }
    if (hasMoved) OnValueChanged(NormalizedPosition());
}

void VUSKScrollRect::Coast(AxisName axis, double seconds) {
    double& velocity = axes[axis].velocity;
    // The power makes the decay independent of the frame rate: by default 1000 becomes 135 after
    // one second, however many frames that takes.
    velocity *= std::pow(decelerationRate, seconds);
    if (!inertia || std::abs(velocity) < RestingSpeed) velocity = 0;

    const double position = Position(axis) + velocity * seconds;
    const double confined = Confined(axis, position);
    double overshoot = position - confined;
    if (overshoot != 0) {
        // With an elasticity of 0.1, a frame of 0.02 seconds leaves 82% of the overshoot and, by
        // the square, 67% of the speed. Clamped leaves nothing of either, and Unrestricted has no
        // overshoot.
        const double left =
            movementType == MovementType::Elastic ? std::exp(-seconds / elasticity) : 0;
        velocity *= left * left;
        overshoot = std::abs(overshoot) < RestingOvershoot ? 0 : overshoot * left;
    }
    SetPosition(axis, confined + overshoot);
}

void VUSKScrollRect::OnDisable() {
    EndDrag();
    StopMovement();
}

bool VUSKScrollRect::childMouseEventFilter(QQuickItem* child, QEvent* event) {
    // The press is noted but passed on, so a button under it still reacts.
    if (event->type() == QEvent::MouseButtonPress) Press(static_cast<QMouseEvent&>(*event));
    // A child that keeps the grab, such as an inner list in mid-drag, keeps its moves.
    if (event->type() != QEvent::MouseMove || child->keepMouseGrab()) return false;
    Move(static_cast<QMouseEvent&>(*event));
    return isDragging;
}

void VUSKScrollRect::wheelEvent(QWheelEvent* event) {
    if (!IsActiveAndEnabled()) return;
    if (!vertical && event->angleDelta().y() != 0 && FindAbove<VUSKScrollRect>(*parentItem()))
        return event->ignore();
    const AxisName axis = vertical ? Y : X;
    const QPoint turn = event->angleDelta();
    const double travel = (turn.y() != 0 ? turn.y() : turn.x()) * PixelsPerWheelUnit;
    StopMovement();
    SetPosition(axis, Confined(axis, Position(axis) + travel * scrollSensitivity));
}

void VUSKScrollRect::Press(const QMouseEvent& event) {
    pressedAt = event.scenePosition();
    StopMovement();
}

void VUSKScrollRect::Move(const QMouseEvent& event) {
    if (!IsActiveAndEnabled() || !event.buttons().testFlag(Qt::LeftButton)) return;
    const QPointF here = mapFromScene(event.scenePosition());
    if (!isDragging && IsDragGesture(here - mapFromScene(pressedAt)))
        BeginDrag(event.scenePosition());
    if (!isDragging) return;

    // Measured from where the drag was recognised, not from the press, so the content does not
    // jump by the threshold.
    const QPointF travel = here - mapFromScene(dragStartedAt);
    for (const AxisName axis : {X, Y}) {
        if (!Scrolls(axis)) continue;
        const double wanted =
            axes[axis].positionAtDragStart + (axis == X ? travel.x() : travel.y());
        const double give = movementType == MovementType::Elastic ? OvershootResistance : 0;
        // With Elastic, a wish for 50 pixels past the end gives 20.
        SetPosition(axis, std::lerp(Confined(axis, wanted), wanted, give));
    }
}

bool VUSKScrollRect::IsDragGesture(QPointF travel) const {
    // A drag across its direction is left to a list around it.
    const AxisName along = std::abs(travel.x()) > std::abs(travel.y()) ? X : Y;
    return Scrolls(along) && std::hypot(travel.x(), travel.y()) > Fingers::DragThreshold;
}

void VUSKScrollRect::BeginDrag(QPointF windowPosition) {
    grabMouse();
    setKeepMouseGrab(true);
    isDragging = true;
    dragStartedAt = windowPosition;
    for (const AxisName axis : {X, Y}) axes[axis].positionAtDragStart = Position(axis);
    OnAfterBeginDrag(
        {.position = WindowToCanvas(windowPosition), .pressPosition = WindowToCanvas(pressedAt)});
}

void VUSKScrollRect::EndDrag() {
    isDragging = false;
    setKeepMouseGrab(false);
}

void VUSKScrollRect::SetPosition(AxisName axis, double value) {
    if (axis == X) content->setX(value);
    else content->setY(value);
}

double VUSKScrollRect::Range(AxisName axis) const {
    return std::max(0.0, axis == X ? content->width() - width() : content->height() - height());
}

double VUSKScrollRect::Confined(AxisName axis, double position) const {
    if (movementType == MovementType::Unrestricted) return position;
    // Content 1000 high in a view of 600 has a range of 400 and moves between -400 and 0. Content
    // that fits has a range of 0 and is held at 0.
    return std::clamp(position, -Range(axis), 0.0);
}

double VUSKScrollRect::Scrolled(AxisName axis) const {
    return Range(axis) > 0 ? -Position(axis) / Range(axis) : 0;
}

void VUSKScrollRect::ScrollTo(AxisName axis, double share) {
    axes[axis].velocity = 0;
    // A share of 0.25 over a range of 400 gives -100. Shares outside 0 to 1 are not confined here.
    if (Scrolls(axis)) SetPosition(axis, -share * Range(axis));
}

}  // namespace vusk

#include "moc_VUSKScrollRect.cpp"
