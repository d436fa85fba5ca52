/*
 * Adds up the leg lengths of a route once, then finds a place on it by binary search in those
 * running totals.
 */
#include "world/units/MeasuredPath.h"

#include "map/view/IVuskMap.h"
#include "platform/base/Math.h"

namespace vusk {

// `metersAt` takes its size from the member `points`, which must therefore stay declared before
// it.
MeasuredPath::MeasuredPath(std::vector<Vector2d> route, const IVuskMap& map)
    : points(std::move(route)), metersAt(points.size()) {
    for (std::size_t i = 1; i < points.size(); ++i)
        metersAt[i] = metersAt[i - 1] + map.GetDistanceInMeters(points[i - 1], points[i]);
}

double MeasuredPath::LengthMeters() const {
    constexpr int Decimals = 2;
    return metersAt.empty() ? 0 : Math::Round(metersAt.back(), Decimals);
}

std::optional<Vector2d> MeasuredPath::PointAt(double meters) const {
    if (points.size() < 2) return std::nullopt;
    // Finds the first point that lies farther than `meters`. With totals 0, 100 and 250, 175 falls
    // halfway along the second leg, 100 gives exactly the second point, and 250 gives none. Legs
    // without length are passed over.
    const auto legEnd = std::upper_bound(metersAt.begin() + 1, metersAt.end(), meters);
    if (legEnd == metersAt.end()) return std::nullopt;

    const auto end = points.begin() + (legEnd - metersAt.begin());
    return end[-1] + (*end - end[-1]) * Math::InverseLerp(legEnd[-1], *legEnd, meters);
}

}  // namespace vusk
