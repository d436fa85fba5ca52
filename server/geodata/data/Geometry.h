#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace vusk::server {

/// A position on the globe, in degrees.
struct LatLon {
    double lat = 0;
    double lon = 0;

    bool IsValid() const { return std::abs(lat) <= 90 && std::abs(lon) <= 180; }
};

/// A position or offset in a plane. Map data uses the Web Mercator square: x runs east and y south,
/// and one unit is a metre at the equator.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

using Polyline = std::vector<Point>;
/// A closed outline; the first point is not repeated at the end.
using Ring = std::vector<Point>;

inline double Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
inline double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
inline double Length(Point a) {
    return std::sqrt(Dot(a, a));
}
inline double Distance(Point a, Point b) {
    return Length(a - b);
}
inline Point Lerp(Point a, Point b, double t) {
    return a + (b - a) * t;
}
inline Point Perpendicular(Point a) {
    return {-a.y, a.x};
}
inline Point Normalized(Point a) {
    return a == Point{} ? a : a * (1 / Length(a));
}
inline Point Direction(double radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// An axis-aligned rectangle, empty until something is added.
struct Box {
    static constexpr double Far = std::numeric_limits<double>::max();

    Point min{Far, Far};
    Point max{-Far, -Far};

    static Box Around(Point centre, double radius) { return Box{centre, centre}.Grown(radius); }
    static Box Of(std::span<const Point> points);

    void Add(Point p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Box Grown(double margin) const {
        return {min - Point{margin, margin}, max + Point{margin, margin}};
    }
    Point Centre() const { return Lerp(min, max, 0.5); }
    Point Size() const { return max - min; }
    bool Contains(Point p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Intersects(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
};

/// The side of the Web Mercator square: the length of the equator in metres.
constexpr double WorldSize = 40075016.686;

Point Project(LatLon position);
LatLon Unproject(Point point);
/// How many metres on the ground one unit of the projection covers at a point.
double MetresPerUnit(Point point);
/// The distance on the ground between two projected points of the same region.
double MetresBetween(Point a, Point b);

/// A tile of the usual slippy-map pyramid.
struct TileId {
    static constexpr int MaxZoom = 22;

    int zoom = 0;
    int x = 0;
    int y = 0;

    static TileId At(Point point, int zoom);

    bool IsValid() const;
    Box Bounds() const;
};

/// How far along the segment, from 0 to 1, its closest point to `point` lies.
double ClosestFraction(Point point, Point from, Point to);
double DistanceToSegment(Point point, Point from, Point to);
/// Positive when the ring turns from the x axis towards the y axis.
double SignedArea(std::span<const Point> ring);
Point Centroid(std::span<const Point> ring);
/// The part of a ring on the side of a line that `inward` points to.
Ring ClipToHalfPlane(std::span<const Point> ring, Point onLine, Point inward);
Ring ClipToBox(Ring ring, const Box& box);
/// The stretches of a line that lie inside a box.
std::vector<Polyline> ClipLineToBox(std::span<const Point> line, const Box& box);

}  // namespace vusk::server
