/*
 * Writes the planned streets as ways that share a node wherever they meet. FindStops first cuts
 * all streets at their meeting points, still in plan coordinates. WriteStreet then goes from stop
 * to stop, leaves out the pieces that IsBuilt rejects at the river or railway, and bends the rest
 * onto the ground. A single Junctions serves all streets, which is what connects them.
 */
#include "server/geodata/town/StreetBuilder.h"

#include <map>
#include <optional>

#include "server/geodata/data/SpatialIndex.h"
#include "server/geodata/town/Landscape.h"
#include "server/geodata/town/TownWriter.h"

namespace vusk::server {
namespace {

/// Points closer than this many metres are one junction.
constexpr double Tolerance = 0.01;
// Limits the smaller through roads only; main roads cross the river at any length.
constexpr double LongestBridge = 230;

/// A straight part of a street, and the points at which it starts, ends or meets others.
struct Segment {
    size_t street;
    Point from;
    Point to;
    std::vector<Point> stops;

    // The margin lets the index also find segments that only just touch.
    Box Bounds() const { return Box::Of(std::array{from, to}).Grown(Tolerance); }
};

std::optional<Point> Meeting(const Segment& a, const Segment& b) {
    constexpr double Parallel = 1e-6;
    const Point alongA = Normalized(a.to - a.from);
    const Point alongB = Normalized(b.to - b.from);
    const double sine = Cross(alongA, alongB);
    if (std::abs(sine) < Parallel) return std::nullopt;
    // Both directions are unit vectors, so these are metres from each start. With a from (0, 0) to
    // (100, 0) and b from (40, 0) to (40, 50), onA is 40 and onB is 0: b starts on a.
    const double onA = Cross(b.from - a.from, alongB) / sine;
    const double onB = Cross(b.from - a.from, alongA) / sine;
    const bool isOnBoth = onA > -Tolerance && onA < Distance(a.from, a.to) + Tolerance &&
                          onB > -Tolerance && onB < Distance(b.from, b.to) + Tolerance;
    return isOnBoth ? std::optional(a.from + alongA * onA) : std::nullopt;
}

/// Each street's points, with a point added wherever another street meets it.
std::vector<Polyline> FindStops(const std::vector<TownPlan::Street>& streets) {
    std::vector<Segment> segments;
    for (size_t street = 0; street < streets.size(); ++street) {
        const Polyline& points = streets[street].points;
        for (size_t i = 1; i < points.size(); ++i) {
            // Both ends are stops from the outset, so the point between two segments of a street
            // appears twice in a row; WriteStreet skips the empty piece.
            segments.push_back({street, points[i - 1], points[i], {points[i - 1], points[i]}});
        }
    }
    const auto index =
        SpatialIndex::Over(segments, [](const Segment& segment) { return segment.Bounds(); });
    std::vector<Polyline> stops(streets.size());
    for (size_t i = 0; i < segments.size(); ++i) {
        Segment& segment = segments[i];
        for (const uint32_t other : index.Query(segment.Bounds())) {
            // Looks at each pair once, from its lower index, and adds the point to both. A street
            // gets no junction where it crosses itself.
            if (other <= i || segments[other].street == segment.street) continue;
            if (const auto point = Meeting(segment, segments[other])) {
                segment.stops.push_back(*point);
                segments[other].stops.push_back(*point);
            }
        }
        // No later round adds to this segment, as its pairs with lower indexes came earlier, so
        // the order found here is final.
        std::sort(segment.stops.begin(), segment.stops.end(), [&](Point a, Point b) {
            return Distance(a, segment.from) < Distance(b, segment.from);
        });
        stops[segment.street].insert(stops[segment.street].end(), segment.stops.begin(),
                                     segment.stops.end());
    }
    return stops;
}

bool IsBuilt(const TownPlan::Street& street, Point from, Point to) {
    constexpr double Step = 10;
    constexpr double BankMargin = 4;
    const bool isSideStreet = street.highway == "residential";
    const double length = Distance(from, to);
    // Samples every 10 metres and leaves out the start, which may lie on a quay or at another
    // junction. A piece of 12 metres is tested once, at 6.
    for (double along = std::min(Step, length / 2); along < length; along += Step) {
        const Point point = Lerp(from, to, along / length);
        if (isSideStreet && Landscape::DistanceToRailway(point) < Step) return false;
        if (Landscape::DistanceToRiver(point) < Landscape::QuayOffset - BankMargin) {
            const bool isMainRoad =
                !isSideStreet && street.highway != "tertiary" && street.highway != "unclassified";
            // A piece counts as a bridge if its middle is over the water and it is longer than 2 *
            // 68 = 136 metres, enough to reach from bank to bank.
            const bool spansRiver =
                Landscape::DistanceToRiver(Lerp(from, to, 0.5)) < Landscape::RiverHalfWidth &&
                length > 2 * (Landscape::QuayOffset - BankMargin);
            // The first sample near the river decides for the whole piece. Side streets never
            // cross, and smaller through roads need a bridge shorter than LongestBridge.
            return isMainRoad || (!isSideStreet && spansRiver && length < LongestBridge);
        }
    }
    return true;
}

/// Gives all streets that stop at a point the same node.
class Junctions {
public:
    explicit Junctions(TownWriter& writer) : writer(writer) {}

    OsmId At(Point plan) {
        // Points are matched on a grid of one centimetre, since the same meeting may be computed
        // with tiny differences. A new entry starts as 0, which therefore stands for a node not
        // placed yet.
        OsmId& node = nodes[{std::llround(plan.x / Tolerance), std::llround(plan.y / Tolerance)}];
        if (node == 0) node = writer.Place(Landscape::Bend(plan));
        return node;
    }

private:
    TownWriter& writer;
    std::map<std::pair<long long, long long>, OsmId> nodes;
};

void WriteStreet(const TownPlan::Street& street, const Polyline& stops, Junctions& junctions,
                 TownWriter& writer) {
    std::vector<OsmId> nodes;
    const auto flush = [&] {
        // This also runs with no nodes, as after two rejected pieces in a row, so Way has to
        // accept an empty list.
        writer.Way(nodes, {{"highway", street.highway},
                           {"name", street.name},
                           {"oneway", street.isOneWay ? "yes" : "no"}});
        nodes.clear();
    };
    for (size_t i = 1; i < stops.size(); ++i) {
        const OsmId from = junctions.At(stops[i - 1]);
        const OsmId to = junctions.At(stops[i]);
        if (from == to) continue;
        if (!IsBuilt(street, stops[i - 1], stops[i])) {
            flush();
            continue;
        }
        // Only the first piece after a gap adds its start; later ones continue from the node that
        // the previous piece ended with.
        if (nodes.empty()) nodes.push_back(from);
        const Polyline curve = Landscape::BendLine(std::span(stops).subspan(i - 1, 2));
        // Points between the stops only shape the curve and get nodes of their own. The two ends
        // are left out because Junctions has placed them.
        for (size_t k = 1; k + 1 < curve.size(); ++k) nodes.push_back(writer.Place(curve[k]));
        nodes.push_back(to);
    }
    flush();
}

}  // namespace

void WriteStreets(const std::vector<TownPlan::Street>& streets, TownWriter& writer) {
    // All streets have to be cut before the first is written, since a later street can add stops
    // to an earlier one.
    const std::vector<Polyline> stops = FindStops(streets);
    Junctions junctions(writer);
    for (size_t i = 0; i < streets.size(); ++i)
        WriteStreet(streets[i], stops[i], junctions, writer);
}

}  // namespace vusk::server
