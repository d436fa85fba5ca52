#pragma once

#include "server/geodata/data/Geometry.h"

/// The lie of the generated town's land. The town is planned with straight streets, in metres east
/// and south of its centre; bending that plan onto the ground gives the streets their curves.
namespace vusk::server::Landscape {

constexpr double HalfSize = 6600;
constexpr double RiverHalfWidth = 30;
/// From the middle of the river to the roads along its banks.
constexpr double QuayOffset = 72;
/// From the middle of the railway to each of its two tracks.
constexpr double TrackOffset = 3;
/// How far apart the points of a bent line are at most.
constexpr double CurveStep = 36;

Point Bend(Point plan);
/// Bends a line, adding points so that it curves smoothly.
Polyline BendLine(std::span<const Point> plan);
Ring BendRing(std::span<const Point> plan);

/// A line of the plan that runs `offset` metres south of the middle of the river.
Polyline RiverLine(double offset);
Polyline RailwayLine(double offset);
double DistanceToRiver(Point plan);
double DistanceToRailway(Point plan);

}  // namespace vusk::server::Landscape
