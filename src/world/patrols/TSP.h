#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/util/SequenceExtensions.h"

/// Short round trips through points of a plane: nearest neighbours first, then 2-opt moves.
namespace vusk::TSP {

struct City {
    double x = 0;
    double y = 0;
    int cityName = 0;
};

/// A visit to a city, linked to the next one.
struct Stop {
    const City* city = nullptr;
    Stop* next = nullptr;

    static double Distance(const Stop& first, const Stop& other);
    /// The stops of its cycle, beginning with itself.
    std::vector<const Stop*> CanGetTo() const;
    /// Without the link.
    Stop Clone() const { return {city}; }

    bool operator==(const Stop& other) const { return city == other.city; }
    std::string ToString() const { return std::to_string(city->cityName); }
};

/// A closed cycle of stops, which it owns. The cities must outlive it.
class Tour {
public:
    /// Links the stops in their order; there must be at least one.
    explicit Tour(std::vector<Stop> orderedStops);
    Tour(const Tour& other) : Tour(other.UnconnectedClones()) {}
    Tour(Tour&&) = default;
    Tour& operator=(Tour&&) = default;

    const Stop& Anchor() const { return stops.front(); }
    std::vector<const Stop*> Cycle() const { return Anchor().CanGetTo(); }
    double Cost() const;
    std::vector<Stop> UnconnectedClones() const;

    /// Every tour that is one 2-opt move away.
    LazySequence<Tour> GenerateMutations() const;
    /// Goes from the first city straight to the second, and visits those between them backwards.
    Tour CloneWithSwap(const City* firstCity, const City* secondCity) const;

    std::string ToString() const;

private:
    std::vector<Stop> stops;
};

/// From the first stop always on to the nearest that is left.
std::vector<Stop> NearestNeighbors(std::vector<Stop> stops);
/// Links each stop to the following one, and with `loop` the last to the first.
void Connect(std::span<Stop* const> stops, bool loop);

/// The item with the smallest key; of equal ones the last.
template <class Item, class Items, class Key>
std::optional<Item> MinBy(Items&& items, Key key) {
    std::optional<Item> best;
    double bestKey = 0;
    for (const Item& item : items) {
        const double itemKey = key(item);
        if (best && itemKey > bestKey) continue;
        best.emplace(item);
        bestKey = itemKey;
    }
    return best;
}

}  // namespace vusk::TSP
