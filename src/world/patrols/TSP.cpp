/*
 * Keeps a round trip as a ring of linked stops and derives its neighbours from it. A tour owns its
 * stops, while the links are raw pointers into its own vector, so each changed tour is built from
 * unlinked clones and linked anew.
 */
#include "world/patrols/TSP.h"

#include <fmt/format.h>

#include <cmath>

namespace vusk::TSP {

double Stop::Distance(const Stop& first, const Stop& other) {
    const double dx = first.city->x - other.city->x;
    const double dy = first.city->y - other.city->y;
    return std::sqrt(dx * dx + dy * dy);
}

// An open chain ends at its null link, a ring on the return to this stop.
std::vector<const Stop*> Stop::CanGetTo() const {
    std::vector<const Stop*> cycle{this};
    for (const Stop* stop = next; stop && stop != this; stop = stop->next) cycle.push_back(stop);
    return cycle;
}

// The links point into the vector's buffer. A move hands that buffer over and keeps them valid; a
// copy has to link its own stops.
Tour::Tour(std::vector<Stop> orderedStops) : stops(std::move(orderedStops)) {
    std::vector<Stop*> chain;
    for (Stop& stop : stops) chain.push_back(&stop);
    Connect(chain, true);
}

double Tour::Cost() const {
    double cost = 0;
    // The last stop leads back to the anchor, so the closing leg is included.
    for (const Stop* stop : Cycle()) cost += Stop::Distance(*stop, *stop->next);
    return cost;
}

std::vector<Stop> Tour::UnconnectedClones() const {
    std::vector<Stop> clones;
    for (const Stop* stop : Cycle()) clones.push_back(stop->Clone());
    return clones;
}

// `second` starts two stops after `first`, as reversing a single stop changes nothing. Four stops
// 0 to 3 give the pairs 0-2, 0-3 and 1-3.
LazySequence<Tour> Tour::GenerateMutations() const {
    const Stop* anchor = &Anchor();
    for (const Stop* first = anchor; first->next != anchor; first = first->next)
        for (const Stop* second = first->next->next; second != anchor; second = second->next)
            co_yield CloneWithSwap(first->city, second->city);
}

Tour Tour::CloneWithSwap(const City* firstCity, const City* secondCity) const {
    std::vector<Stop> clones = UnconnectedClones();
    const auto first = std::ranges::find(clones, firstCity, &Stop::city);
    const auto second = std::ranges::find(clones, secondCity, &Stop::city);
    // In 0,1,2,3,4 the cities 1 and 3 give 0,1,3,2,4. Taking the minimum and maximum lets the two
    // come in either order.
    std::reverse(std::min(first, second) + 1, std::max(first, second) + 1);
    return Tour(std::move(clones));
}

std::string Tour::ToString() const {
    std::vector<std::string> names;
    for (const Stop* stop : Cycle()) names.push_back(stop->ToString());
    return fmt::format("Cost: {}, Path:{}", Cost(), fmt::join(names, "->"));
}

std::vector<Stop> NearestNeighbors(std::vector<Stop> stops) {
    std::vector<Stop> ordered;
    std::optional<Stop> current = stops.empty() ? std::nullopt : std::optional(stops.front());
    while (current) {
        ordered.push_back(*current);
        std::erase(stops, *current);
        // Yields nothing once `stops` is empty, which ends the loop.
        current = MinBy<Stop>(
            stops, [&](const Stop& stop) { return Stop::Distance(ordered.back(), stop); });
    }
    return ordered;
}

void Connect(std::span<Stop* const> stops, bool loop) {
    for (std::size_t i = 1; i < stops.size(); ++i) stops[i - 1]->next = stops[i];
    if (loop && !stops.empty()) stops.back()->next = stops.front();
}

}  // namespace vusk::TSP
