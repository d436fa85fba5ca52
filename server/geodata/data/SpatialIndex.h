#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "server/geodata/data/Geometry.h"

namespace vusk::server {

/// Finds the items of a fixed list by where they lie. Items are named by their position in the
/// list.
class SpatialIndex {
public:
    explicit SpatialIndex(const std::vector<Box>& boxes = {});

    template <class Items, class BoxOf>
    static SpatialIndex Over(const Items& items, BoxOf boxOf) {
        std::vector<Box> boxes;
        boxes.reserve(items.size());
        for (const auto& item : items) boxes.push_back(boxOf(item));
        return SpatialIndex(boxes);
    }

    /// The items whose box meets `box`, in the order of the list.
    std::vector<uint32_t> Query(const Box& box) const;
    /// The item with the smallest `distanceTo` within `reach`. An item is passed over by giving it
    /// an infinite distance.
    std::optional<uint32_t> Nearest(Point point, double reach,
                                    const std::function<double(uint32_t)>& distanceTo) const;

private:
    struct Tree;
    std::shared_ptr<const Tree> tree;
};

}  // namespace vusk::server
