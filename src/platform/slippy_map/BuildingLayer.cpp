#include "platform/slippy_map/BuildingLayer.h"

#include <numbers>

#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"

namespace vusk {
namespace {

constexpr double MetersPerLevel = 3;
constexpr double UsualLevels = 2;
constexpr double EquatorMeters = 2 * std::numbers::pi * Mercator::EarthRadiusKm * 1000;
constexpr QRgb RoofColor = 0xEFE9E0;
constexpr QRgb WallColor = 0xC9C0B3;
/// How much darker, in percent, a wall is that faces east or west.
constexpr double SideShade = 18;
/// Three corners and the first again.
constexpr std::size_t LeastRingNodes = 4;

/// A building in the world, ready to be painted.
struct Block {
    std::vector<Vector3> corners;
    double height = 0;
    double distance = 0;
};

double HeightInMeters(const OsmDocument::Tags& tags) {
    const auto number = [&tags](std::string_view key) {
        const auto tag = tags.find(key);
        return tag == tags.end() ? std::nullopt
                                 : Text::ParseDouble(Text::Split(tag->second, ' ').front());
    };
    const double levels = number("building:levels").value_or(UsualLevels);
    return std::max(0.0, number("height").value_or(levels * MetersPerLevel));
}

void Paint(GroundPainter& painter, const Block& block) {
    const Vector3 up{0, block.height, 0};
    std::vector<std::pair<Vector3, Vector3>> walls;
    QPolygonF roof;
    for (std::size_t index = 1; index < block.corners.size(); ++index) {
        const Vector3 corner = block.corners[index];
        if (!painter.Camera().WorldToCanvas(corner + up)) return;
        walls.emplace_back(block.corners[index - 1], corner);
        roof << painter.ToCanvas(corner + up);
    }
    std::ranges::sort(walls, std::greater(), [&](const auto& wall) {
        return ((wall.first + wall.second) / 2 - painter.Camera().Position()).Length();
    });

    QPainter& canvas = painter.Canvas();
    canvas.setPen(Qt::NoPen);
    for (const auto& [from, to] : walls) {
        const double shade = SideShade * std::abs((to - from).Normalized().z);
        canvas.setBrush(QColor(WallColor).darker(100 + static_cast<int>(shade)));
        canvas.drawPolygon(QPolygonF{painter.ToCanvas(from), painter.ToCanvas(to),
                                     painter.ToCanvas(to + up), painter.ToCanvas(from + up)});
    }
    canvas.setPen(QColor(WallColor));
    canvas.setBrush(QColor(RoofColor));
    canvas.drawPolygon(roof);
}

}  // namespace

void BuildingLayer::Add(TileId tile, const OsmDocument& document) {
    for (const auto& [id, way] : document.ways)
        if (way.tags.contains("building")) AddWay(tile, document, id, way.tags);
    for (const OsmDocument::Relation& relation : document.relations)
        for (const OsmDocument::Id id : relation.outerWays)
            AddWay(tile, document, id, relation.tags);
    map->Redraw();
}

void BuildingLayer::AddWay(TileId tile, const OsmDocument& document, OsmDocument::Id wayId,
                           const OsmDocument::Tags& tags) {
    if (const auto known = buildings.find(wayId); known != buildings.end())
        return known->second.tiles.push_back(tile);
    const auto way = document.ways.find(wayId);
    if (way == document.ways.end()) return;
    const auto& ring = way->second.nodes;
    if (ring.size() < LeastRingNodes || ring.front() != ring.back()) return;

    Building building{.tiles = {tile}};
    for (const OsmDocument::Id nodeId : ring) {
        const auto node = document.nodes.find(nodeId);
        if (node == document.nodes.end()) return;
        building.outline.push_back(Mercator::ToTile(node->second, 0));
    }
    const double latitude = document.nodes.at(ring.front()).x;
    building.height = HeightInMeters(tags) / (EquatorMeters * std::cos(latitude * Math::DegToRad));
    buildings.emplace(wayId, std::move(building));
}

void BuildingLayer::Remove(TileId tile) {
    for (auto& [id, building] : buildings) std::erase(building.tiles, tile);
    std::erase_if(buildings, [](const auto& entry) { return entry.second.tiles.empty(); });
    map->Redraw();
}

void BuildingLayer::Draw(GroundPainter& painter) const {
    if (!zoomRange.Contains(map->Zoom())) return;
    std::vector<Block> blocks;
    for (const auto& [id, building] : buildings) {
        Block block{.height = building.height * map->WorldSize() * map->HeightScale()};
        for (const TilePoint corner : building.outline)
            block.corners.push_back(map->ProjectedToWorld(corner));
        const auto isSeen = [&](Vector3 corner) { return painter.Visible().Contains(corner); };
        if (std::ranges::none_of(block.corners, isSeen)) continue;
        block.distance = (block.corners.front() - painter.Camera().Position()).Length();
        blocks.push_back(std::move(block));
    }
    std::ranges::sort(blocks, std::greater(), &Block::distance);

    painter.Canvas().save();
    painter.Canvas().setRenderHint(QPainter::Antialiasing);
    for (const Block& block : blocks) Paint(painter, block);
    painter.Canvas().restore();
}

}  // namespace vusk
