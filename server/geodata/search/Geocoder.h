#pragma once

#include <optional>
#include <string>

#include "server/geodata/data/MapData.h"
#include "server/geodata/data/SpatialIndex.h"

namespace vusk::server {

class RoadNetwork;

/// Finds the address of a position.
class Geocoder {
public:
    /// Any of the texts may be empty.
    struct Address {
        OsmId id = 0;
        Point point;
        std::string street;
        std::string houseNumber;
        std::string suburb;
        std::string city;
    };

    /// The data and the roads must outlive the geocoder.
    Geocoder(const MapData& data, const RoadNetwork& roads);

    /// A house close by, or else the nearest road; nothing outside the data.
    std::optional<Address> Find(Point point) const;

private:
    /// The name of the settlement, of at least some kind, that a point most likely belongs to.
    std::string SettlementAt(Point point, SettlementKind least) const;

    const MapData& data;
    const RoadNetwork& roads;
    SpatialIndex addressIndex;
};

}  // namespace vusk::server
