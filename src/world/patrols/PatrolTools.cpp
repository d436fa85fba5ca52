/*
 * Turns key points into a short round trip: a nearest-neighbour tour is replaced by its cheapest
 * 2-opt variant until none is cheaper.
 */
#include "world/patrols/PatrolTools.h"

#include "platform/base/Log.h"
#include "world/patrols/TSP.h"

namespace vusk::PatrolTools {

std::vector<Vector2d> ComputeRoute(const std::vector<Vector2d>& keypoints) {
    // From three stops on there is at least one variant to try; with fewer, `best` would be empty
    // below.
    constexpr std::size_t FewestToOrder = 3;
    if (keypoints.size() < FewestToOrder) {
        Log::Warning("A patrol route of {} key points keeps their order.", keypoints.size());
        return keypoints;
    }

    std::vector<TSP::City> cities;
    for (const Vector2d& point : keypoints)
        cities.push_back({point.x, point.y, static_cast<int>(cities.size())});
    // Stops point into `cities`, which must therefore have stopped growing by now.
    std::vector<TSP::Stop> stops;
    for (const TSP::City& city : cities) stops.push_back({&city});

    TSP::Tour tour(TSP::NearestNeighbors(std::move(stops)));
    while (true) {
        Log::Info("{}", tour.ToString());
        auto best = TSP::MinBy<TSP::Tour>(tour.GenerateMutations(), std::mem_fn(&TSP::Tour::Cost));
        // Only a strictly lower cost goes on, so tours of equal cost cannot alternate forever.
        if (!(best->Cost() < tour.Cost())) break;
        tour = std::move(*best);
    }

    std::vector<Vector2d> route;
    for (const TSP::Stop* stop : tour.Cycle()) route.push_back(keypoints[stop->city->cityName]);
    return route;
}

}  // namespace vusk::PatrolTools
