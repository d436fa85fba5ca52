#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/geodata/data/MapData.h"
#include "server/geodata/data/OsmTags.h"
#include "server/geodata/data/Outlines.h"

namespace vusk::server {

/// Turns OpenStreetMap nodes, ways and multipolygons into map data. They may come in any order, and
/// may refer to nodes and ways that never come, as they do at the edge of an extract.
class MapBuilder {
public:
    void AddNode(OsmId id, LatLon position, OsmTags tags = {});
    void AddWay(OsmId id, std::span<const OsmId> wayNodes, OsmTags tags);
    void AddMultipolygon(OsmId id, std::span<const OsmId> memberWays, OsmTags tags);

    MapData Finish() &&;

private:
    struct Node {
        OsmId id;
        Point point;
    };

    /// A way or multipolygon; its nodes or ways are `count` entries of `references`.
    struct Shape {
        OsmId id;
        size_t first;
        size_t count;
    };

    /// What an element's tags make of it, kept until its position is known.
    struct Meaning {
        std::optional<LineKind> line;
        std::optional<AreaKind> area;
        std::optional<PoiClass> poi;
        Tagging::Traffic traffic = Tagging::Traffic::BothWays;
        bool isDrivable = false;
        bool isTunnel = false;
        bool isCoast = false;
        bool isBuilding = false;
        int levels = 0;
        std::string name;
        std::string houseNumber;
        std::string street;

        bool IsAnything() const {
            return line || area || poi || isCoast || isBuilding || !houseNumber.empty();
        }
    };

    struct Feature {
        Shape shape;
        Meaning meaning;
    };

    Meaning Read(OsmTags tags);
    Shape Store(OsmId id, std::span<const OsmId> members);
    std::span<const OsmId> Members(const Shape& shape) const;
    const Node* FindNode(OsmId id, const Node* previous) const;
    Polyline KnownPoints(const Shape& way) const;
    std::vector<MapLine> KnownStretches(const Shape& way) const;

    void AddCoast(const Shape& way);
    void FinishWay(const Feature& way);
    void FinishMultipolygon(const Feature& relation);
    void AddLines(const Feature& way);
    void AddSurface(OsmId id, const Meaning& meaning, std::vector<Ring> rings);
    void AddPlace(OsmId id, const Meaning& meaning, Point point);
    Box RoadBounds() const;

    std::vector<Node> nodes;
    std::vector<OsmId> references;
    std::vector<Shape> ways;
    std::deque<Feature> taggedWays;
    std::vector<Feature> multipolygons;
    std::vector<Polyline> coastlines;
    std::vector<Outlines::Cut> coastCuts;
    std::map<std::string, int> countryMentions;
    MapData data;
};

}  // namespace vusk::server
