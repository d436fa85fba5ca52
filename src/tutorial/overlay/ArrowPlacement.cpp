#include "tutorial/overlay/ArrowPlacement.h"

#include <algorithm>
#include <cmath>

namespace vusk {
namespace {

/// Steps along a side of the frame between two places to try; the tip keeps this far inside
/// the frame's corners.
constexpr double Step = 16;
constexpr double Inset = 16;
/// What an arrow costs for each side, in the order of preference: from above it reads as
/// "tap here" best.
constexpr double SideCost[] = {0, 400, 700, 700};
/// For each pixel that it stands beside the middle of its side.
constexpr double OffsetCost = 3;
/// For each pixel that it would stand off the screen: more than any text that it could hide.
constexpr double OffScreenCost = 1e9;
/// For lying on another control, which it would seem to point at: more than any text that it
/// could hide, less than a pixel off the screen.
constexpr double LyingOnCost = 1e8;
/// How much better another place must be before the arrow jumps there.
constexpr double Hysteresis = 600;

double Area(const QRectF& rect) {
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

bool IsAcross(ArrowSide side) {
    return side == ArrowSide::Above || side == ArrowSide::Below;
}

/// How far the tip may move along that side from its middle: it stays on the frame, clear of
/// the corners.
double RoomAlong(ArrowSide side, const QRectF& frame) {
    const double extent = IsAcross(side) ? frame.width() : frame.height();
    return std::max(0.0, extent / 2 - Inset);
}

/// The reach of an arrow whose tip is at `tip` on that side.
QRectF ReachOf(ArrowSide side, QPointF tip, const ArrowShape& shape) {
    const double reach = shape.length + shape.bob;
    const double half = shape.width / 2;
    switch (side) {
    case ArrowSide::Above: return {tip.x() - half, tip.y() - reach, shape.width, reach};
    case ArrowSide::Below: return {tip.x() - half, tip.y(), shape.width, reach};
    case ArrowSide::Left: return {tip.x() - reach, tip.y() - half, reach, shape.width};
    case ArrowSide::Right: return {tip.x(), tip.y() - half, reach, shape.width};
    }
    return {};
}

/// The tip on that side of the frame, `along` it from its middle.
QPointF TipOf(ArrowSide side, const QRectF& frame, double along) {
    const QPointF middle = frame.center();
    switch (side) {
    case ArrowSide::Above: return {middle.x() + along, frame.top()};
    case ArrowSide::Below: return {middle.x() + along, frame.bottom()};
    case ArrowSide::Left: return {frame.left(), middle.y() + along};
    case ArrowSide::Right: return {frame.right(), middle.y() + along};
    }
    return middle;
}

ArrowPlacement Rate(ArrowSide side, const QRectF& frame, double along, const QRectF& screen,
                    const std::vector<ArrowObstacle>& obstacles, const ArrowShape& shape) {
    ArrowPlacement placement{.side = side, .tip = TipOf(side, frame, along)};
    placement.reach = ReachOf(side, placement.tip, shape);
    placement.tip -= frame.center();
    const QRectF& reach = placement.reach;
    double cost = SideCost[static_cast<int>(side)] + OffsetCost * std::abs(along);
    cost += OffScreenCost * (Area(reach) - Area(reach.intersected(screen))) / shape.width;
    for (const ArrowObstacle& obstacle : obstacles) {
        const double covered = Area(reach.intersected(obstacle.rect));
        cost += obstacle.weight * covered;
        // Wherever it bobs, more than half of the picture would lie on that control.
        if (obstacle.isControl && covered > shape.width * shape.length / 2) cost += LyingOnCost;
    }
    placement.cost = cost;
    return placement;
}

}  // namespace

ArrowPlacement PlaceArrow(const QRectF& frame, const QRectF& screen,
                          const std::vector<ArrowObstacle>& obstacles,
                          const std::optional<ArrowPlacement>& current, const ArrowShape& shape) {
    std::optional<ArrowPlacement> best;
    const auto consider = [&](const ArrowPlacement& placement) {
        if (!best || placement.cost < best->cost) best = placement;
    };
    for (const ArrowSide side :
         {ArrowSide::Above, ArrowSide::Below, ArrowSide::Right, ArrowSide::Left}) {
        const double room = RoomAlong(side, frame);
        consider(Rate(side, frame, 0, screen, obstacles, shape));
        for (double along = Step; along <= room; along += Step) {
            consider(Rate(side, frame, along, screen, obstacles, shape));
            consider(Rate(side, frame, -along, screen, obstacles, shape));
        }
    }
    if (current) {
        const QPointF tip = current->tip;
        const double along = IsAcross(current->side) ? tip.x() : tip.y();
        const double room = RoomAlong(current->side, frame);
        const ArrowPlacement kept =
            Rate(current->side, frame, std::clamp(along, -room, room), screen, obstacles, shape);
        if (kept.cost <= best->cost + Hysteresis) return kept;
    }
    return *best;
}

}  // namespace vusk
