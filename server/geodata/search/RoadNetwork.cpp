/*
 * Turns the drivable lines into a directed graph, snaps positions to it and finds the quickest way
 * between two snaps. Construction runs in a fixed order: roads are cut into links at junctions,
 * the links become arcs sorted by the junction they leave, and the arcs show which links are
 * connected well enough to be indexed for snapping. A route starts and ends part-way along a link,
 * so the search works between link ends and the partial stretches are added around it. Links point
 * into the map data, and positions on a road are fractional point indices throughout.
 */
#include "server/geodata/search/RoadNetwork.h"

#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/strong_components.hpp>

#include <numeric>
#include <queue>
#include <unordered_map>

namespace vusk::server {
namespace {

constexpr uint32_t None = std::numeric_limits<uint32_t>::max();
constexpr double Never = std::numeric_limits<double>::infinity();
/// A set of connected roads with fewer junctions is a scrap, unless the data has nothing larger.
constexpr uint32_t LeastNetworkJunctions = 50;

constexpr double MetresPerSecond(LineKind kind) {
    constexpr double KilometresPerHour = 1 / 3.6;
    switch (kind) {
    case LineKind::Motorway: return 75 * KilometresPerHour;
    case LineKind::Primary: return 55 * KilometresPerHour;
    case LineKind::Secondary: return 50 * KilometresPerHour;
    case LineKind::Tertiary: return 42 * KilometresPerHour;
    case LineKind::Street: return 30 * KilometresPerHour;
    default: return 15 * KilometresPerHour;
    }
}

// Position 2.25 lies a quarter of the way from point 2 to point 3. The last point has no successor
// to interpolate with, so it is returned as it is.
Point PointAt(const MapLine& road, double position) {
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= road.points.size()) return road.points.back();
    return Lerp(road.points[index], road.points[index + 1], position - static_cast<double>(index));
}

/// Continues a leg along a road, forwards or backwards between two positions on it.
void Drive(RoadNetwork::Leg& leg, const MapLine& road, double from, double to) {
    // A leg that already has points must end at `from`. The junction where two stretches meet is
    // then not repeated, and the first distance below is measured from the right place.
    if (leg.points.empty()) leg.points.push_back(PointAt(road, from));
    const double metresPerUnit = MetresPerUnit(road.points[0]);
    for (double position = from; position != to;) {
        // Stops at each whole index on the way: 1.3 to 3.6 passes 2, 3 and 3.6, and the way back
        // passes 3, 2 and 1.3. The last step yields `to` itself, so the exact comparison in the
        // loop condition ends the loop.
        position = from < to ? std::min(std::floor(position) + 1, to)
                             : std::max(std::ceil(position) - 1, to);
        const Point next = PointAt(road, position);
        const double metres = Distance(leg.points.back(), next) * metresPerUnit;
        leg.metres += metres;
        leg.seconds += metres / MetresPerSecond(road.kind);
        leg.points.push_back(next);
    }
}

/// The time between two positions on a road; infinite against a one-way street.
double Seconds(const MapLine& road, double from, double to) {
    // Equal positions pass this test, so staying in place on a one-way street costs nothing.
    if (road.isOneWay && to < from) return Never;
    RoadNetwork::Leg leg;
    Drive(leg, road, from, to);
    return leg.seconds;
}

}  // namespace

// The defaults mean a junction not reached yet. A junction where the search starts has a time but
// keeps None as its previous junction, which is where Route stops walking back.
struct RoadNetwork::Visit {
    double seconds = Never;
    uint32_t link = None;
    uint32_t previous = None;
};

RoadNetwork::RoadNetwork(const MapData& data) {
    SplitIntoLinks(data);
    BuildArcs();
    IndexSegments(FindUsableLinks());
}

void RoadNetwork::SplitIntoLinks(const MapData& data) {
    struct NodeUse {
        int count = 0;
        uint32_t junction = None;
    };
    std::unordered_map<OsmId, NodeUse> uses;
    for (const MapLine& road : data.lines) {
        if (!road.isDrivable) continue;
        for (const OsmId node : road.nodes) ++uses[node].count;
        // Counting the ends once more makes them junctions even if no other road uses them. A lone
        // road A, B, C counts 2, 1, 2 and becomes one link from A to C.
        ++uses[road.nodes.front()].count;
        ++uses[road.nodes.back()].count;
    }
    for (const MapLine& road : data.lines) {
        if (!road.isDrivable) continue;
        uint32_t start = 0;
        uint32_t startJunction = None;
        for (uint32_t i = 0; i < road.nodes.size(); ++i) {
            NodeUse& use = uses[road.nodes[i]];
            if (use.count < 2) continue;
            if (use.junction == None) {
                use.junction = static_cast<uint32_t>(junctions.size());
                junctions.push_back(road.points[i]);
            }
            // The first node always counts as a junction, so startJunction is set by the time a
            // link is added.
            if (i > 0) AddLink({&road, start, i, startJunction, use.junction});
            start = i;
            startJunction = use.junction;
        }
    }
}

void RoadNetwork::AddLink(const Link& link) {
    // The midpoint rounds towards the first point: a loop over points 0 to 5 is split at 2. A loop
    // from point 0 to 1 has no point between its ends and is dropped.
    if (link.from != link.to) {
        links.push_back(link);
    } else if (const uint32_t middle = std::midpoint(link.firstPoint, link.lastPoint);
               middle != link.firstPoint) {
        // A loop gets a junction half way, so that a junction always tells which end of a link is
        // meant.
        const auto junction = static_cast<uint32_t>(junctions.size());
        junctions.push_back(link.road->points[middle]);
        links.push_back({link.road, link.firstPoint, middle, link.from, junction});
        links.push_back({link.road, middle, link.lastPoint, junction, link.to});
    }
}

void RoadNetwork::BuildArcs() {
    // Counts are stored one place late, so that the running sum turns them into starts. Junctions
    // with 2, 0 and 1 arcs give 0, 2, 0, 1 and then 0, 2, 2, 3.
    firstArc.assign(junctions.size() + 1, 0);
    for (const Link& link : links) {
        ++firstArc[link.from + 1];
        if (!link.road->isOneWay) ++firstArc[link.to + 1];
    }
    std::partial_sum(firstArc.begin(), firstArc.end(), firstArc.begin());
    arcs.resize(firstArc.back());
    // A copy serves as the write position for each junction, because firstArc itself must keep the
    // starts.
    std::vector<uint32_t> nextArc = firstArc;
    for (uint32_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        const auto seconds =
            static_cast<float>(Seconds(*link.road, link.firstPoint, link.lastPoint));
        arcs[nextArc[link.from]++] = {i, link.to, seconds};
        if (!link.road->isOneWay) arcs[nextArc[link.to]++] = {i, link.from, seconds};
    }
}

std::vector<bool> RoadNetwork::FindUsableLinks() const {
    // Without links there may be no junctions either, and the largest component below would not
    // exist.
    if (links.empty()) return {};
    std::vector<std::pair<size_t, size_t>> edges;
    for (uint32_t junction = 0; junction < junctions.size(); ++junction) {
        for (uint32_t i = firstArc[junction]; i < firstArc[junction + 1]; ++i) {
            edges.emplace_back(junction, arcs[i].target);
        }
    }
    // The edges were gathered junction by junction, so they are sorted by source, as this
    // constructor requires.
    const boost::compressed_sparse_row_graph<> graph(boost::edges_are_sorted, edges.begin(),
                                                     edges.end(), junctions.size());
    std::vector<uint32_t> component(junctions.size());
    const auto componentMap =
        boost::make_iterator_property_map(component.begin(), get(boost::vertex_index, graph));
    std::vector<uint32_t> sizes(boost::strong_components(graph, componentMap));
    for (const uint32_t id : component) ++sizes[id];
    // If the largest component has 12 junctions, the limit drops from 50 to 12, so small data
    // still has roads to snap to.
    const uint32_t leastSize =
        std::min(LeastNetworkJunctions, *std::max_element(sizes.begin(), sizes.end()));

    std::vector<bool> isUsable;
    for (const Link& link : links) {
        // A link between two components can be driven across but not back again. Such links stay
        // in the arcs, so a route may still use them; they are just not snapped to.
        isUsable.push_back(component[link.from] == component[link.to] &&
                           sizes[component[link.from]] >= leastSize);
    }
    return isUsable;
}

void RoadNetwork::IndexSegments(const std::vector<bool>& isUsable) {
    for (uint32_t i = 0; i < links.size(); ++i) {
        if (!isUsable[i]) continue;
        for (uint32_t point = links[i].firstPoint; point < links[i].lastPoint; ++point)
            segments.push_back({i, point});
    }
    // The index names a segment by its place in `segments`, so that list must not be reordered
    // afterwards.
    segmentIndex = SpatialIndex::Over(segments, [this](Segment segment) {
        return Box::Of(std::span(links[segment.link].road->points).subspan(segment.point, 2));
    });
}

RoadNetwork::Snap RoadNetwork::SnapTo(Segment segment, Point point) const {
    const MapLine* road = links[segment.link].road;
    // Segment 3 with a fraction of 0.25 gives position 3.25, the form that PointAt and Drive take.
    const double position = segment.point + ClosestFraction(point, road->points[segment.point],
                                                            road->points[segment.point + 1]);
    return {PointAt(*road, position), road, segment.link, position};
}

std::optional<RoadNetwork::Snap> RoadNetwork::Nearest(Point point, Roads roads,
                                                      double reachMetres) const {
    const auto found =
        segmentIndex.Nearest(point, reachMetres / MetresPerUnit(point), [&](uint32_t segment) {
            // The tree finds segments by their boxes, but a slanted segment can lie far from the
            // corners of its box, so the distance is taken to the snapped point. Unnamed roads are
            // ruled out by an infinite distance when a name is wanted.
            const Snap snap = SnapTo(segments[segment], point);
            return roads == Roads::Named && snap.road->name.empty() ? Never
                                                                    : Distance(point, snap.point);
        });
    if (!found) return std::nullopt;
    return SnapTo(segments[*found], point);
}

/// An A* search from the ends of the first link. Gives the end by which the last link is best
/// entered.
std::optional<uint32_t> RoadNetwork::Search(const Snap& from, const Snap& to,
                                            std::vector<Visit>& visits) const {
    struct Candidate {
        double estimate;
        double seconds;
        uint32_t junction;
        // Reversed, because priority_queue puts the largest element on top and the search needs
        // the lowest estimate there.
        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };
    std::priority_queue<Candidate> open;
    // Motorway has the highest speed in MetresPerSecond. If another kind became faster, estimates
    // could exceed the real time and the search could stop at a slower way.
    const double leastSecondsPerUnit =
        MetresPerUnit(to.point) / MetresPerSecond(LineKind::Motorway);
    const auto reach = [&](uint32_t junction, Visit visit) {
        // This also turns away infinite times, so an end that lies against a one-way street is
        // never queued.
        if (visit.seconds >= visits[junction].seconds) return;
        visits[junction] = visit;
        open.push({visit.seconds + Distance(junctions[junction], to.point) * leastSecondsPerUnit,
                   visit.seconds, junction});
    };
    const Link& first = links[from.link];
    const Link& last = links[to.link];
    reach(first.from, {Seconds(*first.road, from.position, first.firstPoint)});
    reach(first.to, {Seconds(*first.road, from.position, first.lastPoint)});

    std::optional<uint32_t> entry;
    double best = Never;
    // Once the lowest estimate is no better than the best total, no open candidate promises a
    // quicker way.
    while (!open.empty() && open.top().estimate < best) {
        const auto [estimate, seconds, junction] = open.top();
        open.pop();
        // A junction is queued again whenever a quicker way to it is found; the older, slower
        // entries are skipped here.
        if (seconds > visits[junction].seconds) continue;
        if (junction == last.from || junction == last.to) {
            // Reaching an end of the last link is not yet arriving. The stretch to the target may
            // be long, or infinite against a one-way street, so the other end can still win.
            const double total = seconds + Seconds(*last.road, last.PointOf(junction), to.position);
            if (total < best) {
                best = total;
                entry = junction;
            }
        }
        for (uint32_t i = firstArc[junction]; i < firstArc[junction + 1]; ++i) {
            reach(arcs[i].target, {seconds + arcs[i].seconds, arcs[i].link, junction});
        }
    }
    return entry;
}

std::optional<RoadNetwork::Leg> RoadNetwork::Route(const Snap& from, const Snap& to) const {
    Leg leg;
    // On one link the stretch between the snaps is taken without a search. If the target lies
    // behind on a one-way street, the search below leads around and enters the link again.
    if (from.link == to.link && Seconds(*from.road, from.position, to.position) != Never) {
        Drive(leg, *from.road, from.position, to.position);
        return leg;
    }
    std::vector<Visit> visits(junctions.size());
    const auto entry = Search(from, to, visits);
    if (!entry) return std::nullopt;

    // The visits lead backwards from the entry to an end of the first link, so the path is
    // reversed before it is driven.
    std::vector<uint32_t> path{*entry};
    while (visits[path.back()].previous != None) path.push_back(visits[path.back()].previous);
    std::reverse(path.begin(), path.end());

    Drive(leg, *from.road, from.position, links[from.link].PointOf(path.front()));
    for (size_t i = 1; i < path.size(); ++i) {
        const Link& link = links[visits[path[i]].link];
        // A junction has a different point index on each road, so both ends are looked up through
        // the link being driven.
        Drive(leg, *link.road, link.PointOf(path[i - 1]), link.PointOf(path[i]));
    }
    Drive(leg, *to.road, links[to.link].PointOf(path.back()), to.position);
    return leg;
}

}  // namespace vusk::server
