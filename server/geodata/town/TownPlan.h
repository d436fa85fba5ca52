#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/geodata/data/Geometry.h"

namespace vusk::server {

class TownNames;

/// The generated town before it is bent onto the ground. Roads that run out of the old town and
/// ring roads around it cut the land into districts, and side streets cut the districts into
/// blocks.
struct TownPlan {
    enum class Use { OldTown, Terraces, Houses, Industry, Park, Forest, Fields };

    struct Street {
        Polyline points;
        /// The value of the "highway" tag.
        std::string_view highway;
        std::string name;
        bool isOneWay = false;
    };

    /// A convex piece of land between streets, turning clockwise on the map.
    struct Block {
        Ring outline;
        Use use;
    };

    struct Quarter {
        Point centre;
        std::string name;
        bool isVillage = false;
    };

    static TownPlan Draw(TownNames& names);

    std::vector<Street> streets;
    /// From the centre outwards.
    std::vector<Block> blocks;
    std::vector<Quarter> quarters;
};

}  // namespace vusk::server
