#pragma once

#include <optional>
#include <string>
#include <utility>

#include "map/geo/ICoords.h"

namespace vusk {

/// A point on a road, with the name of its street.
struct VuskLocation : ICoords {
    VuskLocation() = default;
    explicit VuskLocation(Vector2d point, std::optional<std::string> street = {})
        : coords(point), streetName(std::move(street)) {}

    Vector2d Coords() const override { return coords; }
    std::string ToString() const {
        return fmt::format("VuskLocation(Coords: {}, StreetName: {})", coords,
                           streetName.value_or(""));
    }

    Vector2d coords;
    /// None when no server gave the location; empty for a road without a name.
    std::optional<std::string> streetName;
};

}  // namespace vusk
