#pragma once

#include <optional>
#include <vector>

#include "platform/base/Vectors.h"

namespace vusk {

class IVuskMap;

/// A route whose legs are measured once, so that finding a place on it needs no walk along it.
class MeasuredPath {
public:
    MeasuredPath() = default;
    MeasuredPath(std::vector<Vector2d> points, const IVuskMap& map);

    const std::vector<Vector2d>& Points() const { return points; }
    /// To the centimetre, as it is stored.
    double LengthMeters() const;
    /// The place that many metres from the start; none at and beyond the end.
    std::optional<Vector2d> PointAt(double meters) const;

private:
    std::vector<Vector2d> points;
    std::vector<double> metersAt;  // For each point.
};

}  // namespace vusk
