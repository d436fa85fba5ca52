/*
 * Holds a piece of the map as plain data linked by id: a relation lists ways and a way lists
 * nodes, so an outline's points are reached through `ways` and then `nodes`.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Result.h"
#include "platform/base/Vectors.h"

namespace vusk {

/// A piece of OpenStreetMap, as its XML form gives it.
struct OsmDocument {
    using Id = std::int64_t;
    using Tags = std::map<std::string, std::string, std::less<>>;

    struct Way {
        std::vector<Id> nodes;
        Tags tags;
    };

    struct Relation {
        std::vector<Id> outerWays;
        Tags tags;
    };

    static Result<OsmDocument> Parse(std::string_view xml);

    std::unordered_map<Id, Vector2d> nodes;
    // Ordered by id, so walking the ways does not depend on hashing.
    std::map<Id, Way> ways;
    std::vector<Relation> relations;
};

}  // namespace vusk
