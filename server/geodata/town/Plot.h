#pragma once

#include <array>
#include <vector>

#include "server/geodata/data/Geometry.h"

namespace vusk::server {

/// A rectangle on the ground, such as a house or a pitch.
struct Footprint {
    Point centre;
    /// The unit vector along the width.
    Point along;
    double width = 0;
    double depth = 0;

    std::array<Point, 4> Corners() const;
    bool Overlaps(const Footprint& other) const;
};

/// A block of the generated town on the ground, which keeps what is built on it off the streets,
/// the river, the railway and each other.
class Plot {
public:
    explicit Plot(const Ring& plan);

    const Ring& Outline() const { return outline; }
    /// Takes the ground for a footprint if it is free. `plan` is roughly where it lies in the plan.
    bool Claim(const Footprint& footprint, Point plan);

private:
    bool IsWellInside(Point point) const;

    Ring outline;
    bool isByRiver = false;
    bool isByRailway = false;
    std::vector<Footprint> claimed;
};

}  // namespace vusk::server
