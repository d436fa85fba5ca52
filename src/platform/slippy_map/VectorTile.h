#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/slippy_map/Mercator.h"

namespace vusk {

/// The map's data for one tile: named layers of features, each with a shape and properties.
struct VectorTile {
    /// In units of the layer's extent, from the tile's north-west corner.
    struct Point {
        int x = 0;
        int y = 0;

        bool operator==(const Point&) const = default;
    };

    struct Feature {
        std::uint64_t id = 0;
        /// Each part is a point, a line or a closed ring.
        std::vector<std::vector<Point>> geometry;
        /// Numbers and truth values are given as text too.
        std::map<std::string, std::string, std::less<>> properties;

        /// Null when the feature lacks the property.
        const std::string* Find(std::string_view key) const;
    };

    struct Layer {
        std::string name;
        int extent = 4096;
        std::vector<Feature> features;
    };

    /// Reads the protocol-buffer form, plain or gzipped. No bytes make an empty tile.
    static Result<VectorTile> Decode(TileId id, std::string_view bytes);

    /// Null when the tile has no such layer.
    const Layer* FindLayer(std::string_view name) const;

    TileId id;
    std::vector<Layer> layers;
};

}  // namespace vusk
