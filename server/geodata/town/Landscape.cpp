/*
 * Shapes the generated town's land: it bends plan coordinates onto the ground and lays the courses
 * of the river and the railway. Bending adds a sum of sine waves to each point, so neighbouring
 * points move alike and streets stay connected. Both courses are functions of x in the plan, so
 * their lines still have to be bent, and distances to them are asked for with plan points.
 */
#include "server/geodata/town/Landscape.h"

#include <numbers>

namespace vusk::server::Landscape {
namespace {

constexpr double CourseStep = 50;
constexpr double CrookedRadius = 750;

/// A sine wave; height and length are in metres.
double Wave(double position, double height, double length, double phase) {
    return height * std::sin(position * 2 * std::numbers::pi / length + phase);
}

Point Displacement(Point p) {
    Point shift{Wave(p.y + 0.3 * p.x, 95, 3300, 0.8) + Wave(p.y - 0.5 * p.x, 19, 930, 2.1),
                Wave(p.x - 0.2 * p.y, 95, 3700, 4.0) + Wave(p.x + 0.4 * p.y, 19, 1010, 0.3)};
    // Extra bends for the centre fade out evenly, so there is no jump at the edge: at 375 metres
    // they have half their strength, at most 5.5 metres on each axis.
    if (const double crookedness = 1 - Length(p) / CrookedRadius; crookedness > 0) {
        shift = shift + Point{Wave(p.y, 11, 290, 1.0), Wave(p.x, 11, 330, 5.2)} * crookedness;
    }
    return shift;
}

/// A course says how far south something runs at each point from west to east.
using Course = double (*)(double x);

double River(double x) {
    return 450 - 0.36 * x + Wave(x, 260, 3100, 1.9) + Wave(x, 45, 1150, 0.4);
}
double Railway(double x) {
    return -1500 - 0.45 * x + Wave(x, 300, 9000, 2.6);
}

Point Tangent(Course course, double x) {
    // The two samples are one metre apart, so their difference is the slope itself.
    return Normalized({1, course(x + 0.5) - course(x - 0.5)});
}

Polyline LineOf(Course course, double offset) {
    Polyline line;
    for (double x = -HalfSize; x <= HalfSize; x += CourseStep) {
        line.push_back(Point{x, course(x)} + Perpendicular(Tangent(course, x)) * offset);
    }
    return line;
}

double DistanceTo(Course course, Point plan) {
    constexpr double FarAway = 400;
    // The straight north-south distance is good enough far away, but too long for a slanting
    // course: at a slope of 1, 500 metres are really about 354.
    if (const double apart = std::abs(plan.y - course(plan.x)); apart > FarAway) return apart;
    double x = plan.x;
    for (int refinement = 0; refinement < 3; ++refinement) {
        const Point tangent = Tangent(course, x);
        // Moves x to the foot of the perpendicular on the tangent; repeating this closes in on the
        // nearest point of the curve.
        x += Dot(plan - Point{x, course(x)}, tangent) * tangent.x;
    }
    return Distance(plan, {x, course(x)});
}

}  // namespace

Point Bend(Point plan) {
    // Subtracting the centre's own shift keeps the town's centre at the origin.
    static const Point centreShift = Displacement({});
    return plan + Displacement(plan) - centreShift;
}

Polyline BendLine(std::span<const Point> plan) {
    Polyline ground{Bend(plan.front())};
    for (size_t i = 1; i < plan.size(); ++i) {
        // A stretch of 100 metres gets ceil(100 / 36) = 3 steps. Two equal points get none, and
        // the line must have at least one point.
        const double steps = std::ceil(Distance(plan[i - 1], plan[i]) / CurveStep);
        for (double step = 1; step <= steps; ++step)
            ground.push_back(Bend(Lerp(plan[i - 1], plan[i], step / steps)));
    }
    return ground;
}

Ring BendRing(std::span<const Point> plan) {
    Polyline closed(plan.begin(), plan.end());
    closed.push_back(plan.front());
    Ring ground = BendLine(closed);
    // The first point was added again to bend the closing side too; rings are kept without that
    // repeat.
    ground.pop_back();
    return ground;
}

Polyline RiverLine(double offset) {
    return LineOf(River, offset);
}
Polyline RailwayLine(double offset) {
    return LineOf(Railway, offset);
}
double DistanceToRiver(Point plan) {
    return DistanceTo(River, plan);
}
double DistanceToRailway(Point plan) {
    return DistanceTo(Railway, plan);
}

}  // namespace vusk::server::Landscape
