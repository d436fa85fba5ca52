/*
 * Composes a tile from the bottom up: land, sea, areas, buildings, lines and finally labels. The
 * aerial look draws its buildings after the lines instead, and adds grain before the labels.
 * Spatial indexes built once in the constructor find the items near a tile, and `Render` changes
 * none of them. Helpers receive pointers into the map data, which stay valid only while that data
 * does.
 */
#include "server/geodata/tiles/TileRenderer.h"

#include "server/geodata/tiles/AerialPainter.h"
#include "server/geodata/tiles/TileCanvas.h"

namespace vusk::server {
namespace {

constexpr int FirstBuildingZoom = 15;
constexpr int FirstRoofZoom = 14;
constexpr int FirstOutlineZoom = 16;
constexpr int FirstCasingZoom = 14;

// Ids from the index are positions in `items`, so the index must have been built over the same
// list in the same order.
template <class Item>
std::vector<const Item*> Within(const std::vector<Item>& items, const SpatialIndex& index,
                                const Box& box) {
    std::vector<const Item*> found;
    for (const uint32_t item : index.Query(box)) found.push_back(&items[item]);
    return found;
}

/// Land use lies under what grows or is laid out on it, water over both, and piers over the water.
int LayerOf(const MapArea& area) {
    if (area.kind == AreaKind::Pier) return 3;
    if (area.kind == AreaKind::Water) return 2;
    // Relies on the order of the enum: everything up to farmland counts as land use.
    return area.kind <= AreaKind::Farmland ? 0 : 1;
}

void PaintGround(TileCanvas& canvas, const TileStyle& style, std::vector<const MapArea*> areas) {
    // A stable sort keeps areas of one layer in the order in which they were found.
    std::stable_sort(areas.begin(), areas.end(),
                     [](auto* a, auto* b) { return LayerOf(*a) < LayerOf(*b); });
    for (const MapArea* area : areas) {
        if (style.isAerial) {
            AerialPainter::PaintArea(canvas, style, *area);
        } else {
            canvas.Fill(area->rings, QColor(style.AreaColour(area->kind)));
        }
    }
}

void PaintBuildings(TileCanvas& canvas, const TileStyle& style,
                    const std::vector<const MapBuilding*>& buildings) {
    const QBrush fill{QColor(style.building)};
    for (const MapBuilding* building : buildings) {
        const QPainterPath footprint = canvas.PathOf(*building);
        canvas.painter.fillPath(footprint, fill);
        // A pen of width 0 draws a line one pixel of the image wide, whatever the scale.
        if (canvas.frame.zoom >= FirstOutlineZoom)
            canvas.painter.strokePath(footprint, QPen(QColor(style.buildingEdge), 0));
    }
}

/// All casings go under all fills, so that roads run into each other at junctions.
void PaintLines(TileCanvas& canvas, const TileStyle& style, std::vector<const MapLine*> lines) {
    constexpr double AerialNarrowing = 0.75;
    const int zoom = canvas.frame.zoom;
    const auto widthOf = [&](const MapLine& line) {
        return LineWidth(line.kind, zoom) * (style.isAerial ? AerialNarrowing : 1);
    };
    // A width of zero means that the kind does not show yet at this zoom.
    std::erase_if(lines, [&](const MapLine* line) { return widthOf(*line) == 0; });
    // Tunnels come first and so end up lowest; after them, more important kinds are drawn over
    // lesser ones.
    std::stable_sort(lines.begin(), lines.end(), [](auto* a, auto* b) {
        return std::pair(!a->isTunnel, a->kind) < std::pair(!b->isTunnel, b->kind);
    });

    // The border on each side of a road: 0.3 below zoom 14, 0.6 there, and 4 * 0.22 = 0.88 at zoom
    // 16.
    const double casing = zoom >= FirstCasingZoom ? std::max(0.6, (zoom - 12) * 0.22) : 0.3;
    // An aerial street at zoom 16 gets 6.2 * 0.16 = 0.99 per side, more than the casing's 0.88,
    // and so is 4.65 + 1.98 = 6.63 wide in all.
    const double pavement = style.isAerial ? LineWidth(LineKind::Street, zoom) * 0.16 : 0;
    for (const MapLine* line : lines) {
        if (line->kind < LineKind::Service || (style.isAerial && line->isTunnel)) continue;
        canvas.Stroke(line->points, style.LineColours(line->kind).casing,
                      widthOf(*line) + 2 * std::max(casing, pavement));
    }
    for (const MapLine* line : lines) {
        // The aerial look shows no tunnels. The others show road tunnels in the colour of paving,
        // and leave out those of kinds before `Service`.
        if (line->isTunnel && (style.isAerial || line->kind < LineKind::Service)) continue;
        canvas.Stroke(line->points,
                      line->isTunnel ? style.paved : style.LineColours(line->kind).fill,
                      widthOf(*line));
    }
}

}  // namespace

// The given index must cover `data.buildings`, as its ids are used on that list.
TileRenderer::TileRenderer(const MapData& data, SpatialIndex buildingIndex)
    : data(data),
      areaIndex(SpatialIndex::Over(data.areas,
                                   [](const MapArea& area) {
                                       // Spans all rings of an area, which may lie far apart.
                                       Box box;
                                       for (const Ring& ring : area.rings) {
                                           for (const Point point : ring) box.Add(point);
                                       }
                                       return box;
                                   })),
      lineIndex(
          SpatialIndex::Over(data.lines, [](const MapLine& line) { return Box::Of(line.points); })),
      buildingIndex(std::move(buildingIndex)),
      labelLayout(data) {}

QImage TileRenderer::Render(TileId tile, TileLook look, int scale) const {
    const TileStyle& style = TileStyle::Of(look);
    const TileFrame frame(tile);
    QImage image(TileFrame::Pixels * scale, TileFrame::Pixels * scale, QImage::Format_RGB32);
    image.fill(QColor(style.land));
    {
        // The canvas has to be gone before grain and labels are added, since an image takes only
        // one active painter at a time.
        TileCanvas canvas(image, frame);
        // Wide roads and long shadows reach in from outside the tile.
        const Box reach = frame.Surroundings(LineWidth(LineKind::Runway, tile.zoom) + 2);
        // The sea has no index; rings that miss the tile are skipped while the path is built.
        canvas.Fill(data.sea, QColor(style.water));
        PaintGround(canvas, style, Within(data.areas, areaIndex, frame.Surroundings(1)));
        if (!style.isAerial && tile.zoom >= FirstBuildingZoom) {
            PaintBuildings(canvas, style,
                           Within(data.buildings, buildingIndex, frame.Surroundings(1)));
        }
        PaintLines(canvas, style, Within(data.lines, lineIndex, reach));
        // Aerial roofs go over the roads, so that their shadows can fall on them.
        if (style.isAerial && tile.zoom >= FirstRoofZoom) {
            AerialPainter::PaintBuildings(canvas, style,
                                          Within(data.buildings, buildingIndex, reach));
        }
    }
    if (style.isAerial) AerialPainter::AddGrain(image, tile);
    labelPainter.Paint(image, frame, style, labelLayout.LabelsOn(frame));
    return image;
}

}  // namespace vusk::server
