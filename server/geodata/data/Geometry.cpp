/*
 * Holds the map's plane geometry: the projection between degrees and Web Mercator units, the tile
 * grid, and measuring and clipping of lines and rings. The functions keep no state and work on
 * projected points, so degrees must go through Project first. Lengths and areas are in projection
 * units, which are longer than metres on the ground away from the equator; MetresPerUnit converts.
 */
#include "server/geodata/data/Geometry.h"

#include <numbers>
#include <optional>
#include <utility>

namespace vusk::server {
namespace {

using std::numbers::pi;

constexpr double RadiansPerDegree = pi / 180;
// The latitude at which the projection reaches the edge of the square. Clamping to it also keeps
// the poles out, where the logarithm in Project has no finite value.
constexpr double MaxLatitude = 85.05112878;

// Runs from pi at the north edge over 0 at the equator to -pi at the south edge. The latitude is
// atan(sinh) of it and the scale 1 / cosh, which is the cosine of the latitude: 0.5 at 60 degrees.
double MercatorAngle(Point point) {
    return pi * (1 - 2 * point.y / WorldSize);
}

/// The fractions between which a segment is inside the box.
std::optional<std::pair<double, double>> InsideSpan(Point from, Point to, const Box& box) {
    double enter = 0;
    double leave = 1;
    for (const auto axis : {&Point::x, &Point::y}) {
        const double step = to.*axis - from.*axis;
        if (step == 0) {
            if (from.*axis < box.min.*axis || from.*axis > box.max.*axis) return std::nullopt;
            continue;
        }
        // The fractions at which the line crosses the two sides. From x = 0 to 10 and a box from 2
        // to 4 they are 0.2 and 0.4; a segment running the other way gives them swapped, hence min
        // and max.
        const double a = (box.min.*axis - from.*axis) / step;
        const double b = (box.max.*axis - from.*axis) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // A segment that only touches a corner has no length inside and counts as outside.
    if (enter >= leave) return std::nullopt;
    return std::pair{enter, leave};
}

}  // namespace

Box Box::Of(std::span<const Point> points) {
    Box box;
    for (const Point point : points) box.Add(point);
    return box;
}

Point Project(LatLon position) {
    const double sine =
        std::sin(std::clamp(position.lat, -MaxLatitude, MaxLatitude) * RadiansPerDegree);
    return Point{position.lon / 360 + 0.5, 0.5 - std::log((1 + sine) / (1 - sine)) / (4 * pi)} *
           WorldSize;
}

LatLon Unproject(Point point) {
    return {std::atan(std::sinh(MercatorAngle(point))) / RadiansPerDegree,
            point.x / WorldSize * 360 - 180};
}

double MetresPerUnit(Point point) {
    return 1 / std::cosh(MercatorAngle(point));
}

double MetresBetween(Point a, Point b) {
    // Uses the scale halfway between the points, so the error grows with their distance: 1000
    // units near 60 degrees north are about 500 metres.
    return Distance(a, b) * MetresPerUnit(Lerp(a, b, 0.5));
}

TileId TileId::At(Point point, int zoom) {
    const Point position = point * ((1 << zoom) / WorldSize);
    return {zoom, static_cast<int>(position.x), static_cast<int>(position.y)};
}

bool TileId::IsValid() const {
    // The zoom is checked first, because shifting by a negative or too large number is undefined.
    return zoom >= 0 && zoom <= MaxZoom && x >= 0 && y >= 0 && x < (1 << zoom) && y < (1 << zoom);
}

Box TileId::Bounds() const {
    const double size = WorldSize / (1 << zoom);
    return {{x * size, y * size}, {(x + 1) * size, (y + 1) * size}};
}

double ClosestFraction(Point point, Point from, Point to) {
    const Point step = to - from;
    // A segment of no length would divide zero by zero, so its start is taken. For (3,4) and a
    // segment from (0,0) to (10,0) the result is 30 / 100 = 0.3.
    return step == Point{} ? 0 : std::clamp(Dot(point - from, step) / Dot(step, step), 0.0, 1.0);
}

double DistanceToSegment(Point point, Point from, Point to) {
    return Distance(point, Lerp(from, to, ClosestFraction(point, from, to)));
}

double SignedArea(std::span<const Point> ring) {
    double twice = 0;
    // Adds up a fan of triangles from the first corner. Offsets from that corner keep the products
    // small, where full coordinates would cost precision. Fewer than three points give 0.
    for (size_t i = 2; i < ring.size(); ++i)
        twice += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return twice / 2;
}

Point Centroid(std::span<const Point> ring) {
    Point moment;
    double weight = 0;
    for (size_t i = 2; i < ring.size(); ++i) {
        const Point a = ring[i - 1] - ring[0];
        const Point b = ring[i] - ring[0];
        // A triangle's centre lies at (a + b) / 3 from the first corner and counts by its area;
        // the 3 is left to the weight.
        moment = moment + (a + b) * Cross(a, b);
        weight += 3 * Cross(a, b);
    }
    const Box box = Box::Of(ring);
    // A flat or self-crossing outline has no meaningful centre of mass.
    if (weight == 0 || !box.Contains(ring[0] + moment * (1 / weight))) return box.Centre();
    return ring[0] + moment * (1 / weight);
}

Ring ClipToHalfPlane(std::span<const Point> ring, Point onLine, Point inward) {
    Ring result;
    if (ring.empty()) return result;
    // Starting from the last point covers the edge that closes the ring.
    Point previous = ring.back();
    double previousDepth = Dot(previous - onLine, inward);
    for (const Point point : ring) {
        const double depth = Dot(point - onLine, inward);
        // Only a true change of side adds a crossing: depths 3 and -1 cut at 3 / 4 of the edge. A
        // point right on the line has depth 0 and is kept once, by the test below.
        if (depth * previousDepth < 0)
            result.push_back(Lerp(previous, point, previousDepth / (previousDepth - depth)));
        if (depth >= 0) result.push_back(point);
        previous = point;
        previousDepth = depth;
    }
    return result;
}

Ring ClipToBox(Ring ring, const Box& box) {
    // Clipping never makes a ring larger, so the bounds of the whole ring are enough to skip the
    // sides that it does not cross.
    const Box bounds = Box::Of(ring);
    if (bounds.min.x < box.min.x) ring = ClipToHalfPlane(ring, box.min, {1, 0});
    if (bounds.max.x > box.max.x) ring = ClipToHalfPlane(ring, box.max, {-1, 0});
    if (bounds.min.y < box.min.y) ring = ClipToHalfPlane(ring, box.min, {0, 1});
    if (bounds.max.y > box.max.y) ring = ClipToHalfPlane(ring, box.max, {0, -1});
    return ring;
}

std::vector<Polyline> ClipLineToBox(std::span<const Point> line, const Box& box) {
    std::vector<Polyline> stretches;
    bool continues = false;
    for (size_t i = 1; i < line.size(); ++i) {
        const auto span = InsideSpan(line[i - 1], line[i], box);
        if (span) {
            if (!continues) stretches.push_back({Lerp(line[i - 1], line[i], span->first)});
            stretches.back().push_back(Lerp(line[i - 1], line[i], span->second));
        }
        // The exact comparison works because `leave` starts as 1 and is only ever lowered. A
        // segment that ends inside is continued by the next, which then adds just its own end.
        continues = span && span->second == 1;
    }
    return stretches;
}

}  // namespace vusk::server
