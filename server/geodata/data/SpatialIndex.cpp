/*
 * Loads boxes with their list positions into an R-tree once, then answers box queries from it. The
 * nearest-item search runs such queries over growing squares and leaves it to the caller's
 * function to measure the items found. Copies of an index share one tree, which stays unchanged
 * after construction.
 */
#include "server/geodata/data/SpatialIndex.h"

// Boost.Geometry 1.74 includes headers that Boost itself has deprecated.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/disjoint.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace vusk::server {
namespace {

namespace geometry = boost::geometry;
using TreeBox = geometry::model::box<geometry::model::point<double, 2, geometry::cs::cartesian>>;
using Entry = std::pair<TreeBox, uint32_t>;

constexpr double FirstSearchRadius = 60;
constexpr double SearchGrowth = 3;

TreeBox ToTree(const Box& box) {
    return {{box.min.x, box.min.y}, {box.max.x, box.max.y}};
}

}  // namespace

// A struct of its own, not an alias, lets the header declare Tree without including Boost.
struct SpatialIndex::Tree : geometry::index::rtree<Entry, geometry::index::linear<16>> {
    using rtree::rtree;
};

SpatialIndex::SpatialIndex(const std::vector<Box>& boxes) {
    std::vector<Entry> entries;
    entries.reserve(boxes.size());
    for (const Box& box : boxes) entries.emplace_back(ToTree(box), entries.size());
    tree = std::make_shared<Tree>(entries.begin(), entries.end());
}

std::vector<uint32_t> SpatialIndex::Query(const Box& box) const {
    std::vector<uint32_t> found;
    tree->query(geometry::index::intersects(ToTree(box)),
                boost::make_function_output_iterator(
                    [&](const Entry& entry) { found.push_back(entry.second); }));
    // The tree reports in an order of its own. Sorting restores the list's order, so Nearest
    // settles ties by the lowest position.
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<uint32_t> SpatialIndex::Nearest(
    Point point, double reach, const std::function<double(uint32_t)>& distanceTo) const {
    for (double radius = FirstSearchRadius;; radius *= SearchGrowth) {
        std::optional<uint32_t> best;
        double bestDistance = std::min(radius, reach);
        for (const uint32_t item : Query(Box::Around(point, bestDistance))) {
            if (const double distance = distanceTo(item); distance < bestDistance) {
                best = item;
                bestDistance = distance;
            }
        }
        // A hit within the radius beats whatever lies outside the square, so the search can stop.
        // With a reach of 200 the rounds search 60, 180 and then 200, not 540.
        if (best || radius >= reach) return best;
    }
}

}  // namespace vusk::server
