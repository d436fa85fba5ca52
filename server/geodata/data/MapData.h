#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/geodata/data/Geometry.h"

namespace vusk::server {

using OsmId = int64_t;

/// What a line on the map is, in drawing order: later kinds are more important and lie on top.
enum class LineKind : uint8_t {
    Stream,
    River,
    Runway,
    Path,
    Rail,
    Service,
    Pedestrian,
    Street,
    Tertiary,
    Secondary,
    Primary,
    Motorway,
};

/// What covers a patch of ground.
enum class AreaKind : uint8_t {
    Residential,
    Commercial,
    Industrial,
    Institution,
    Farmland,
    Grass,
    Park,
    Forest,
    Pitch,
    Sand,
    Paved,
    Water,
    /// Land built out into the water, such as a quay on piles, which lies over it.
    Pier,
};

/// A road, path, railway or watercourse.
struct MapLine {
    OsmId id = 0;
    LineKind kind = LineKind::Street;
    bool isDrivable = false;
    /// Traffic may only follow the order of the points.
    bool isOneWay = false;
    bool isTunnel = false;
    std::string name;
    Polyline points;
    /// The node behind each point. Roads are joined where they share one.
    std::vector<OsmId> nodes;
};

/// A patch of land or water. Its rings are filled by the even-odd rule.
struct MapArea {
    OsmId id = 0;
    AreaKind kind = AreaKind::Grass;
    /// Of the first ring, which is the largest, in square units.
    double size = 0;
    std::vector<Ring> rings;
};

/// The footprint of a building.
struct MapBuilding {
    OsmId id = 0;
    /// 0 when unknown.
    int levels = 0;
    Ring outline;
    std::vector<Ring> courtyards;
};

/// The two names by which vector tiles classify a point of interest.
struct PoiClass {
    std::string_view type;
    std::string_view maki;
};

/// A named point of interest.
struct MapPoi {
    OsmId id = 0;
    PoiClass poiClass;
    std::string name;
    Point point;
};

/// A house number; the street is empty where the data leaves it to the nearest road.
struct MapAddress {
    OsmId id = 0;
    std::string houseNumber;
    std::string street;
    Point point;
};

enum class SettlementKind : uint8_t { Suburb, Village, Town, City };

/// The name of a city, town, village or quarter, at its centre.
struct MapSettlement {
    SettlementKind kind = SettlementKind::Suburb;
    std::string name;
    Point point;
};

/// Everything that the map services know of a region, in projected coordinates.
struct MapData {
    std::vector<MapLine> lines;
    /// Largest first, so that small areas are drawn over the ones around them.
    std::vector<MapArea> areas;
    std::vector<MapBuilding> buildings;
    std::vector<MapPoi> pois;
    std::vector<MapAddress> addresses;
    std::vector<MapSettlement> settlements;
    /// The outline of the sea and of the islands in it, filled by the even-odd rule.
    std::vector<Ring> sea;
    /// The two-letter country code that the data mentions most, or empty.
    std::string countryCode;
};

}  // namespace vusk::server
