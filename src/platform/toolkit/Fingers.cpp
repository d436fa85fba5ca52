/*
 * Turns Qt's touch and mouse events into Finger records and raises down, move, up and tap from
 * them. BeforeDelivery handles presses and moves, and AfterDelivery handles releases and cancelled
 * touches, so the two must run on either side of the event's delivery to the items. They share the
 * map of fingers, which Press fills and Lift empties.
 */
#include "platform/toolkit/Fingers.h"

#include <QLineF>
#include <QPointerEvent>

#include "platform/engine/Inject.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Stage.h"

namespace vusk {
namespace {

/// Touches and the primary mouse button, but not the mouse events that Qt makes of touches.
bool IsFingerEvent(const QPointerEvent& event) {
    switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // A mouse move has no button of its own, so only presses and releases are tested for the
        // left one.
        if (static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton) return false;
        [[fallthrough]];
    case QEvent::MouseMove: return event.deviceType() != QInputDevice::DeviceType::TouchScreen;
    default: return false;
    }
}

}  // namespace

double Finger::GetStartScaledDistance() const {
    return QLineF(startPosition, position).length();
}

void Fingers::BeforeDelivery(const QPointerEvent& event) {
    if (!IsFingerEvent(event) || event.points().isEmpty()) return;
    // A mouse that merely hovers updates this too, but has no entry in the map and so raises no
    // move.
    pointerPosition = event.points().first().scenePosition();
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed) {
            Press(point);
        } else if (const auto found = fingers.find(point.id()); found != fingers.end()) {
            const auto finger = found->second;
            const QPointF before = finger->position;
            Follow(*finger, point);
            if (finger->position != before) OnFingerMove(finger);
        }
    }
}

void Fingers::AfterDelivery(const QPointerEvent& event) {
    // A cancel is not a finger event, so it must be handled before that check. Lift removes the
    // entry, hence the loop takes the first one until none is left.
    if (event.type() == QEvent::TouchCancel)
        while (!fingers.empty()) Lift(fingers.begin()->first, false);
    if (!IsFingerEvent(event)) return;
    for (const QEventPoint& point : event.points())
        if (point.state() == QEventPoint::Released) Lift(point.id(), true);
}

void Fingers::Press(const QEventPoint& point) {
    Lift(point.id(), false);  // In case its release never reached the window.
    const auto finger = std::make_shared<Finger>();
    // Takes the lowest free id: with 0 and 2 down, the new finger becomes 1.
    while (std::ranges::any_of(fingers,
                               [&](const auto& other) { return other.second->id == finger->id; }))
        ++finger->id;
    // Must be set before Follow, which measures the drag distance from it.
    finger->startPosition = stage.Canvas().mapFromScene(point.scenePosition());
    finger->downAt = Time::Real();
    Follow(*finger, point);
    finger->startedOverGui = finger->isOverGui;
    fingers[point.id()] = finger;
    OnFingerDown(finger);
}

namespace {
struct GestureDensity {
    double referenceDpi = Fingers::DefaultReferenceDpi;
};
}  // namespace

double Fingers::ReferenceDpi() {
    return PerGame<GestureDensity>().referenceDpi;
}

void Fingers::SetReferenceDpi(double value) {
    // The value is a divisor in GestureDragThreshold, so zero and less are ignored. At 400 the
    // threshold is 24 * 200 / 400 = 12.
    if (value > 0) PerGame<GestureDensity>().referenceDpi = value;
}

void Fingers::Follow(Finger& finger, const QEventPoint& point) {
    finger.position = stage.Canvas().mapFromScene(point.scenePosition());
    finger.isOverGui = IsOverGui(point.scenePosition());
    // Once set this stays set, so a finger that strays and comes back does not tap.
    finger.hasDragged =
        finger.hasDragged || finger.GetStartScaledDistance() > GestureDragThreshold();
}

void Fingers::Lift(int pointId, bool mayTap) {
    // The finger leaves the map before the events are raised, so Count no longer includes it in
    // their handlers, and lifting the same id again does nothing.
    const auto lifted = fingers.extract(pointId);
    if (!lifted) return;
    const FingerRef finger = lifted.mapped();
    OnFingerUp(finger);
    if (mayTap && !finger->hasDragged && Time::Real() - finger->downAt <= LongestTapSeconds)
        OnFingerTap(finger);
}

bool Fingers::IsOverGui(QPointF windowPosition) const {
    const QQuickItem* target = stage.TapTargetAt(windowPosition);
    return target && !stage.GetLayer(Layer::Map).isAncestorOf(target);
}

}  // namespace vusk
