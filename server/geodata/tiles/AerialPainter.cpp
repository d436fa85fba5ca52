/*
 * Paints land, trees, buildings and grain so that a tile looks like a photograph from the air. All
 * variation is drawn from ids or world coordinates rather than from a running random generator, so
 * neighbouring tiles agree on colours, trees and noise along their shared edge. Areas are filled
 * before their trees are set on them, and the shadows of buildings come before the roofs. The
 * grain works on finished pixels, so it has to follow the painting.
 */
#include "server/geodata/tiles/AerialPainter.h"

#include <QImage>

#include "server/geodata/data/Noise.h"
#include "server/geodata/tiles/TileCanvas.h"
#include "server/geodata/tiles/TileStyle.h"

namespace vusk::server::AerialPainter {
namespace {

constexpr QRgb Crops[] = {0x9a9660, 0xb0a36c, 0x7c8c4e, 0x8a7757, 0x6f8647, 0xa39a58};
constexpr QRgb PitchedRoofs[] = {0xa5694f, 0x96604b, 0xb27a5a, 0x6c6b70, 0x7d6a60, 0x8b8683};
constexpr QRgb FlatRoofs[] = {0xaeaca6, 0x94969a, 0xc2bfb6, 0x7f8287, 0x9b7a68};
constexpr QRgb Foliage[] = {0x3a5f30, 0x456a35, 0x33562e, 0x4f7139};
/// From a thing to the tip of its shadow, in projected units for each storey of its height.
constexpr Point ShadowPerLevel{0.9, -1.1};
constexpr int ShadowAlpha = 110;
constexpr int FirstTreeZoom = 15;
constexpr int FirstShadowZoom = 16;
constexpr int FirstHighlightZoom = 17;
constexpr double TreeSpacing = 13;

// The same key gives the same colour in each tile that shows the thing. QColor ignores the alpha
// of a QRgb, so the tables can leave it out.
template <size_t Count>
QColor Pick(const QRgb (&colours)[Count], uint64_t key) {
    return QColor(colours[Scramble(key) % Count]);
}

QColor ShadowColour(const TileStyle& style) {
    QColor colour(style.buildingEdge);
    colour.setAlpha(ShadowAlpha);
    return colour;
}

// Scrambling one coordinate before adding the other keeps cells such as (1, 2) and (2, 1) from
// sharing a key by symmetry.
uint64_t CellKey(int64_t x, int64_t y) {
    return Scramble(static_cast<uint64_t>(x)) + static_cast<uint64_t>(y);
}

/// The share of the ground that trees cover.
double TreeCover(AreaKind kind) {
    switch (kind) {
    case AreaKind::Forest: return 1;
    case AreaKind::Park: return 0.24;
    case AreaKind::Residential: return 0.16;
    case AreaKind::Grass: return 0.03;
    default: return 0;
    }
}

/// Trees stand on a jittered grid that is fixed to the world, so each tile finds the same ones.
void PaintTrees(TileCanvas& canvas, const TileStyle& style, const MapArea& area,
                const QPainterPath& ground) {
    const TileFrame& frame = canvas.frame;
    const Box bounds = Box::Of(area.rings[0]);
    // A crown has a radius of at most 0.65 * 13 = 8.45 units, so the margin of 13 also finds trees
    // that stand outside the tile but reach into it.
    const Box near = frame.bounds.Grown(TreeSpacing);
    const auto cellOf = [](double coordinate) {
        return static_cast<int64_t>(coordinate / TreeSpacing);
    };
    const double cover = TreeCover(area.kind);
    for (int64_t y = cellOf(std::max(bounds.min.y, near.min.y));
         y <= cellOf(std::min(bounds.max.y, near.max.y)); ++y) {
        for (int64_t x = cellOf(std::max(bounds.min.x, near.min.x));
             x <= cellOf(std::min(bounds.max.x, near.max.x)); ++x) {
            // Offsets from this key give separate draws for the position, size and colour of the
            // tree. Changing an offset changes the trees of all tiles, so tiles painted before and
            // after would not match.
            const uint64_t key = Scramble(CellKey(x, y));
            if (UnitNoise(key) >= cover) continue;
            const Point cell{static_cast<double>(x) + UnitNoise(key + 1),
                             static_cast<double>(y) + UnitNoise(key + 2)};
            const QPointF centre = frame.ToPixels(cell * TreeSpacing);
            // Just the centre has to stand on the ground; a crown may hang over the edge of the
            // area.
            if (!ground.contains(centre)) continue;
            const double radius =
                TreeSpacing * (0.35 + 0.3 * UnitNoise(key + 3)) / frame.unitsPerPixel;
            // The shadow moves with the size of the crown: a radius of 10 pixels shifts it by 2.7
            // and -3.3. The highlight uses the same direction the other way round.
            const QPointF shade = QPointF(ShadowPerLevel.x, ShadowPerLevel.y) * radius * 0.3;
            const QColor leaves = Pick(Foliage, key + 4);
            const auto disc = [&](QPointF at, double size, const QColor& colour) {
                canvas.painter.setBrush(colour);
                canvas.painter.drawEllipse(at, size, size);
            };
            if (frame.zoom >= FirstShadowZoom) disc(centre + shade, radius, ShadowColour(style));
            disc(centre, radius, leaves);
            if (frame.zoom >= FirstHighlightZoom)
                disc(centre - shade * 0.6, radius * 0.6, leaves.lighter(113));
        }
    }
}

/// Darkens the half of a roof that slopes away from the sun; the ridge runs along the longest wall.
void ShadeRoof(TileCanvas& canvas, const Ring& outline, const QColor& roof) {
    Point ridge;
    for (size_t i = 1; i < outline.size(); ++i) {
        if (Length(outline[i] - outline[i - 1]) > Length(ridge))
            ridge = outline[i] - outline[i - 1];
    }
    // Walking the outline the other way flips both the perpendicular and the cross product, so the
    // same side of the roof is shaded in either direction.
    const Point slope = Perpendicular(ridge) * (Cross(ridge, ShadowPerLevel) > 0 ? 1 : -1);
    canvas.painter.setBrush(roof.darker(128));
    canvas.painter.drawPolygon(
        canvas.PolygonOf(ClipToHalfPlane(outline, Centroid(outline), slope)));
}

/// Smooth noise from -1 to 1 over a row of pixels, with bumps `size` pixels apart, added to `row`.
void AddNoise(std::vector<double>& row, int64_t left, int64_t y, int size, double strength) {
    // With a size of 64, row 80 lies a quarter of the way from cell row 1 to cell row 2.
    const double down = static_cast<double>(y % size) / size;
    const auto corner = [&](int64_t cell) {
        return std::lerp(UnitNoise(CellKey(cell, y / size)), UnitNoise(CellKey(cell, y / size + 1)),
                         down) *
                   2 -
               1;
    };
    // Whole bumps are written, so the length of `row` must be a multiple of `size`. `left` must be
    // one too, or the cells would not line up with the pixels.
    for (size_t x = 0; x < row.size(); x += size) {
        const int64_t cell = (left + static_cast<int64_t>(x)) / size;
        const double from = corner(cell);
        const double to = corner(cell + 1);
        for (int i = 0; i < size; ++i) row[x + i] += (from + (to - from) * i / size) * strength;
    }
}

}  // namespace

void PaintArea(TileCanvas& canvas, const TileStyle& style, const MapArea& area) {
    const bool isField = area.kind == AreaKind::Farmland;
    // Each field takes a crop colour from its id; other areas share the colour of their kind.
    canvas.Fill(area.rings, isField ? Pick(Crops, area.id) : QColor(style.AreaColour(area.kind)));
    if (canvas.frame.zoom < FirstTreeZoom || TreeCover(area.kind) == 0) return;
    QPainterPath ground;
    for (const Ring& ring : area.rings) {
        // Trees are looked for up to 13 units outside the tile, and a cell can place one up to 13
        // further out. The margin of 26 keeps the clipped edge from cutting these off. Holes stay
        // free of trees because QPainterPath fills by the even-odd rule unless told otherwise.
        ground.addPolygon(
            canvas.PolygonOf(ClipToBox(ring, canvas.frame.bounds.Grown(2 * TreeSpacing))));
    }
    PaintTrees(canvas, style, area, ground);
}

void PaintBuildings(TileCanvas& canvas, const TileStyle& style,
                    const std::vector<const MapBuilding*>& buildings) {
    constexpr int UsualLevels = 3;
    constexpr int MostLevels = 6;
    constexpr double LargestPitchedRoof = 2200;
    const QColor shadow = ShadowColour(style);
    // Shadows get a pass of their own, so that none is painted over a neighbour's roof.
    for (const MapBuilding* building : buildings) {
        if (canvas.frame.zoom < FirstShadowZoom) break;
        // A building without a known height counts as 3 storeys, and one of 40 is held to 6.
        const int levels =
            building->levels > 0 ? std::min(building->levels, MostLevels) : UsualLevels;
        // For 3 storeys at 0.5 units per pixel the factor is 6, which moves the shadow by 5.4 and
        // -6.6 pixels.
        const Point cast = ShadowPerLevel * (levels / canvas.frame.unitsPerPixel);
        canvas.painter.fillPath(canvas.PathOf(*building).translated(cast.x, cast.y), shadow);
    }
    for (const MapBuilding* building : buildings) {
        // The sign of the area depends on the direction of the outline, so its size alone is
        // compared.
        const bool isPitched = building->courtyards.empty() &&
                               std::abs(SignedArea(building->outline)) < LargestPitchedRoof;
        const QColor roof =
            isPitched ? Pick(PitchedRoofs, building->id) : Pick(FlatRoofs, building->id);
        canvas.painter.fillPath(canvas.PathOf(*building), roof);
        if (isPitched && canvas.frame.zoom >= FirstShadowZoom)
            ShadeRoof(canvas, building->outline, roof);
    }
}

void AddGrain(QImage& image, TileId tile) {
    const int side = image.width();
    // Bumps grow with the resolution of the image, so the grain looks equally coarse on a tile
    // drawn at twice the size. The image must be square and at least TileFrame::Pixels wide, or
    // the scale would be 0.
    const int scale = side / TileFrame::Pixels;
    std::vector<double> light(side);
    for (int y = 0; y < side; ++y) {
        std::fill(light.begin(), light.end(), 1);
        // The strengths add up to 0.145, so the light stays between 0.855 and 1.145. A channel of
        // 200 ends between 171 and 229, and one of 240 may need the cap at 255.
        for (const auto& [size, strength] : {std::pair{64, 0.06}, {8, 0.04}, {2, 0.045}}) {
            // Pixels are counted from the origin of the world, not of the tile, so the noise runs
            // on across tile edges.
            AddNoise(light, int64_t{tile.x} * side, int64_t{tile.y} * side + y, size * scale,
                     strength);
        }
        // The cast needs an image format with 32 bits per pixel. Writing with qRgb makes each
        // pixel opaque.
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const auto lit = [&](int channel) {
                return std::min(255, static_cast<int>(channel * light[x]));
            };
            pixels[x] = qRgb(lit(qRed(pixels[x])), lit(qGreen(pixels[x])), lit(qBlue(pixels[x])));
        }
    }
}

}  // namespace vusk::server::AerialPainter
