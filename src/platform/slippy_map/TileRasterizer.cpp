/*
 * Draws the ground row by row from square tile pictures. The constructor fixes the zoom level and
 * the centre, and `RunAt` turns a height on the screen into a stretch of the level's world,
 * measured in tile pixels. `VisibleTiles` uses the top and bottom runs to list what to fetch,
 * while `Paint` takes one run for each screen row, blends two tile rows into a buffer and
 * stretches that to the target's width.
 */
#include "platform/slippy_map/TileRasterizer.h"

#include "platform/base/Math.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/Pixels.h"
#include "platform/slippy_map/SlippyMap.h"

namespace vusk {
namespace {

using Mercator::TilePixels;
using Pixels::Mix;
using Pixels::WholeWeight;

/// In the middle of the screen a tile's pixel covers from this to twice this many canvas pixels.
constexpr double SmallestTilePixel = 1.5;
constexpr int FinestLevel = 19;
constexpr int FractionBits = 16;

// Rounding down keeps a tile's pixel at 1.5 to 3 canvas pixels. If the world is 12 tile widths
// across on the screen, 12 / 1.5 = 8 gives level 3, where 8 tiles span the world and each pixel
// covers 1.5. The clamp at either end can leave that range.
int LevelFor(const SlippyMap& map, const MapCamera& camera) {
    const double worldOnScreen = map.WorldSize() * camera.PixelsPerUnit(camera.Distance());
    const double level = std::log2(worldOnScreen / TilePixels / SmallestTilePixel);
    return std::clamp(Math::FloorToInt(level), 0, FinestLevel);
}

// Rounds down rather than towards zero, so pixel -1 belongs to column -1 and not to column 0.
int TileAt(double pixel) {
    return Math::FloorToInt(pixel / TilePixels);
}

std::uint32_t WeightOf(double share) {
    return static_cast<std::uint32_t>(share * WholeWeight);
}

/// Spreads `source`, from `start` on in steps of `step`, over a row of the picture.
void Stretch(const QRgb* source, double start, double step, QRgb* row, int width) {
    // Fixed point with 16 fraction bits: the upper bits pick the left pixel, the top 8 fraction
    // bits its right neighbour's weight. From 0.25 in steps of 0.5, the places are 0.25, 0.75 and
    // 1.25, so the third pixel mixes sources 1 and 2. `source` must reach one pixel past the last
    // left one.
    auto at = static_cast<std::uint32_t>(std::ldexp(start, FractionBits));
    const auto stride = static_cast<std::uint32_t>(std::ldexp(step, FractionBits));
    for (int x = 0; x < width; ++x, at += stride) {
        const QRgb* left = source + (at >> FractionBits);
        row[x] = Mix(left[0], left[1], at >> (FractionBits - 8) & (WholeWeight - 1));
    }
}

}  // namespace

TileRasterizer::TileRasterizer(const SlippyMap& map, const MapCamera& camera)
    : map(map), camera(camera), level(LevelFor(map, camera)), center(map.TilePosition(level)) {}

TileRasterizer::Run TileRasterizer::RunAt(double viewportY) const {
    // A viewport x of 1 is the right edge of the screen. The view is symmetrical, so the western
    // end is the same distance on the other side of the centre.
    const Vector3 edge = camera.ViewportToGround({1, viewportY}).value_or(Vector3{});
    const double scale = std::ldexp(double{TilePixels}, level) / map.WorldSize();
    const MapFog& fog = map.Fog();
    // Measured to the middle of the row, so one fog value serves its whole width.
    const double distance = (Vector3{0, 0, edge.z} - camera.Position()).Length();
    return {
        .west = center.x * TilePixels - edge.x * scale,
        .east = center.x * TilePixels + edge.x * scale,
        .y = center.y * TilePixels - edge.z * scale,
        .fog = fog.isEnabled ? Math::InverseLerp(fog.startDistance, fog.endDistance, distance) : 0,
    };
}

// Columns go round the world: at level 2, column -1 becomes 3 and column 4 becomes 0. Rows do not,
// so callers keep them within the world.
TileId TileRasterizer::Wrapped(int column, int row) const {
    return {level, column & ((1 << level) - 1), row};
}

std::vector<TileId> TileRasterizer::VisibleTiles() const {
    // The blending looks one pixel further on each side.
    constexpr double Reach = 2;
    const Run top = RunAt(1);
    const Run bottom = RunAt(0);
    // A multimap, because tiles at equal distances must all be kept. A view wider than the world
    // lists a tile once for each copy in sight.
    std::multimap<double, TileId> byDistance;
    const int lastRow = std::min(TileAt(bottom.y + Reach), (1 << level) - 1);
    for (int row = std::max(TileAt(top.y - Reach), 0); row <= lastRow; ++row) {
        // The view is a trapezium, so a row of tiles is widest at its northern edge.
        const double down = Math::InverseLerp(top.y, bottom.y, row * double{TilePixels} - Reach);
        const int last = TileAt(Math::Lerp(top.east, bottom.east, down) + Reach);
        for (int column = TileAt(Math::Lerp(top.west, bottom.west, down) - Reach); column <= last;
             ++column)
            byDistance.emplace(std::hypot(column + 0.5 - center.x, row + 0.5 - center.y),
                               Wrapped(column, row));
    }

    std::vector<TileId> tiles;
    for (const auto& [distance, tile] : byDistance) tiles.push_back(tile);
    return tiles;
}

void TileRasterizer::Paint(QImage& target, const std::function<QImage(TileId)>& pictureOf,
                           QRgb backdrop) const {
    const std::vector<QRgb> beyondThePoles(TilePixels, backdrop);
    // Holds the pictures until the painting ends, since `lineOf` hands out pointers into them.
    std::map<TileId, QImage> pictures;
    const auto lineOf = [&](int column, int y) {
        if (y < 0 || y >= TilePixels << level) return beyondThePoles.data();
        const TileId id = Wrapped(column, y / TilePixels);
        QImage& picture = pictures[id];
        if (picture.isNull()) picture = pictureOf(id);
        return reinterpret_cast<const QRgb*>(picture.constScanLine(y % TilePixels));
    };

    const int width = target.width();
    std::vector<QRgb> blended;
    for (int screenY = 0; screenY < target.height(); ++screenY) {
        const Run run = RunAt(1 - (screenY + 0.5) / target.height());
        const double step = (run.east - run.west) / width;
        // Pixels are sampled at their centres. With `west` 10 and a step of 2, the first screen
        // pixel is centred on 11, halfway between the centres of pixels 10 and 11, so `start` is
        // 10.5.
        const double start = run.west + step / 2 - 0.5;
        const int first = Math::FloorToInt(start);
        // Includes the right neighbour of the last sample: from 10.5 in steps of 2 over 4 pixels
        // the last sample is 16.5, so pixels 10 to 17 are needed, 8 in all.
        const int count = Math::FloorToInt(start + step * (width - 1)) + 2 - first;
        const int upperY = Math::FloorToInt(run.y - 0.5);
        const std::uint32_t lowerWeight = WeightOf(run.y - 0.5 - upperY);

        blended.resize(count);
        // Each pass stays within one tile column, so the pictures are looked up once per piece and
        // not per pixel.
        for (int done = 0; done < count;) {
            const int column = TileAt(first + done);
            const int offset = first + done - column * TilePixels;
            const int length = std::min(TilePixels - offset, count - done);
            const QRgb* upper = lineOf(column, upperY) + offset;
            const QRgb* lower = lineOf(column, upperY + 1) + offset;
            QRgb* out = blended.data() + done;
            for (int i = 0; i < length; ++i) out[i] = Mix(upper[i], lower[i], lowerWeight);
            done += length;
        }

        auto* row = reinterpret_cast<QRgb*>(target.scanLine(screenY));
        // Passing only the fraction past `first` keeps the number small; a place in the whole
        // world would not fit the 16 bits above the fraction.
        Stretch(blended.data(), start - first, step, row, width);
        if (const std::uint32_t haze = WeightOf(run.fog); haze > 0)
            for (int x = 0; x < width; ++x) row[x] = Mix(row[x], backdrop, haze);
    }
}

}  // namespace vusk
