#pragma once

#include <compare>

#include "platform/base/Vectors.h"

namespace vusk {

/// A place in the order that tiles and wire formats use: longitude first. In degrees.
struct LngLat {
    double lng = 0;
    double lat = 0;

    static constexpr LngLat From(Vector2d coords) { return {coords.y, coords.x}; }
    constexpr Vector2d Coords() const { return {lat, lng}; }

    bool operator==(const LngLat&) const = default;
};

/// A position counted in tiles of some zoom level, from the north-west corner of the world: `x`
/// grows to the east and `y` to the south.
struct TilePoint {
    double x = 0;
    double y = 0;
};

/// One square of the map's pyramid.
struct TileId {
    int zoom = 0;
    int x = 0;
    int y = 0;

    /// The tile that covers this one, so many levels further out.
    constexpr TileId Ancestor(int levels) const {
        return {zoom - levels, x >> levels, y >> levels};
    }

    auto operator<=>(const TileId&) const = default;
};

}  // namespace vusk

/// The spherical Mercator projection of web maps, and measuring on its sphere. Coordinates are
/// (latitude, longitude).
namespace vusk::Mercator {

inline constexpr int TilePixels = 256;
inline constexpr double EarthRadiusKm = 6371;
/// Where the square world ends; latitudes beyond are clamped.
inline constexpr double MaxLatitude = 85.0511287798066;

TilePoint ToTile(Vector2d coords, int zoom);
Vector2d ToCoords(TilePoint point, int zoom);

/// The same longitude within -180..180.
double WrapLongitude(double longitude);

/// Where one arrives along a great circle. The bearing is in degrees, clockwise from north.
Vector2d Destination(Vector2d start, double distanceKm, double bearing);

/// How far two places lie apart, east-west (`x`) and north-south (`y`), in kilometres.
Vector2d DistanceComponentsKm(Vector2d a, Vector2d b);

}  // namespace vusk::Mercator
