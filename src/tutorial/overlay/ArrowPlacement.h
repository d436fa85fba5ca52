#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "platform/base/NamedEnum.h"

namespace vusk {

/// The side of its target on which a tutorial's arrow stands. It points across to the target.
NAMED_ENUM(ArrowSide, Above, Below, Left, Right);

/// Something on the screen that the arrow had better leave uncovered, and how much each pixel of
/// it matters.
struct ArrowObstacle {
    QRectF rect;
    double weight = 1;
    /// An arrow that lies mostly on a control reads as pointing at it; one that touches it with a
    /// corner, or stands half on each of two, reads as beside them.
    bool isControl = false;
};

/// The arrow pointing down: its picture's size and how far it bobs away from its tip.
struct ArrowShape {
    double width = 128;
    double length = 150;
    double bob = 34;
};

struct ArrowPlacement {
    ArrowSide side = ArrowSide::Above;
    /// Where its tip touches the target's frame, from the middle of the frame.
    QPointF tip;
    /// All that it covers as it bobs.
    QRectF reach;
    /// Less is better: how much it covers of the obstacles, and how far it strays from the plain
    /// arrow above the middle.
    double cost = 0;
};

/// Places an arrow beside the `frame` that it points at, never over it, on the screen where
/// possible, and where it covers least of the obstacles. Before the picture moves elsewhere, the
/// `current` place must have become clearly worse.
ArrowPlacement PlaceArrow(const QRectF& frame, const QRectF& screen,
                          const std::vector<ArrowObstacle>& obstacles,
                          const std::optional<ArrowPlacement>& current = std::nullopt,
                          const ArrowShape& shape = {});

}  // namespace vusk
