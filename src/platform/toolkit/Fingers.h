#pragma once

#include <QPointF>
#include <map>
#include <memory>

#include "platform/engine/Event.h"

class QEventPoint;
class QPointerEvent;

namespace vusk {

class Stage;

/// One touch from the moment it goes down; the mouse is a finger too. Positions are canvas pixels.
struct Finger {
    int id = 0;  // 0 for the mouse and the first touch.
    QPointF position;
    QPointF startPosition;
    double downAt = 0;  // Real seconds.
    /// Over something that takes taps and is not the map.
    bool isOverGui = false;
    bool startedOverGui = false;
    /// Whether it has ever been further from its start than a tap may stray.
    bool hasDragged = false;

    double GetStartScaledDistance() const;
};

/// A finger that is kept goes on following the touch, and stays where that ended.
using FingerRef = std::shared_ptr<const Finger>;

/// Sees every finger anywhere in the window, and takes none away from what it touches. A finger is
/// reported down before the item under it hears of it, and lifted after that item's click.
class Fingers {
public:
    /// How far a finger may stray, in canvas pixels, and still tap.
    static constexpr double DragThreshold = 24;
    static constexpr double LongestTapSeconds = 0.5;
    /// The screen density at which `DragThreshold` holds; a higher one lowers the threshold of a
    /// gesture in proportion.
    static constexpr double DefaultReferenceDpi = 200;

    static double ReferenceDpi();
    static void SetReferenceDpi(double value);
    /// `DragThreshold` at the present reference density.
    static double GestureDragThreshold() {
        return DragThreshold * DefaultReferenceDpi / ReferenceDpi();
    }

    explicit Fingers(const Stage& stage) : stage(stage) {}

    int Count() const { return static_cast<int>(fingers.size()); }
    /// Where the first finger or the mouse is, or was last, in window pixels.
    QPointF PointerPosition() const { return pointerPosition; }

    void BeforeDelivery(const QPointerEvent& event);
    void AfterDelivery(const QPointerEvent& event);

    Event<const FingerRef&> OnFingerDown;
    Event<const FingerRef&> OnFingerMove;
    Event<const FingerRef&> OnFingerUp;
    /// A short touch that stayed in place, right after its `OnFingerUp`.
    Event<const FingerRef&> OnFingerTap;

private:
    void Press(const QEventPoint& point);
    void Follow(Finger& finger, const QEventPoint& point);
    void Lift(int pointId, bool mayTap);
    bool IsOverGui(QPointF windowPosition) const;

    const Stage& stage;
    std::map<int, std::shared_ptr<Finger>> fingers;  // By Qt's id of the point.
    QPointF pointerPosition;
};

}  // namespace vusk
