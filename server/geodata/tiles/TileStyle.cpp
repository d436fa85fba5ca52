/*
 * Holds the colours of the three looks and the widths of lines at each zoom. `Of` picks a look,
 * and the renderer asks it for the colours of areas and lines, while `LineWidth` is the same for
 * all looks. Colours are written without alpha, which is enough because `QColor` ignores that part
 * of a `QRgb` and makes them opaque.
 */
#include "server/geodata/tiles/TileStyle.h"

namespace vusk::server {
namespace {

// The colours are quiet, so that the game's own markers and routes stand out against them.
constexpr TileStyle Light{
    .land = 0xf1eee6,
    .residential = 0xeeeae1,
    .commercial = 0xf3e9dc,
    .industrial = 0xe6e4e6,
    .institution = 0xf3ebcf,
    .paved = 0xe6e3de,
    .farmland = 0xedefd5,
    .grass = 0xd6ebbf,
    .park = 0xc3e5ab,
    .forest = 0xadd79c,
    .pitch = 0xa9dcae,
    .sand = 0xf4eac6,
    .water = 0x9fd2f0,
    .building = 0xdfd9ce,
    .buildingEdge = 0xcfc7b9,
    .path = 0xfbfaf4,
    .rail = 0xb4b2b4,
    .street = {0xffffff, 0xd3cdc2},
    .secondary = {0xfff6d2, 0xdccb9a},
    .primary = {0xffe7a3, 0xdfbe6e},
    .motorway = {0xffc985, 0xdb9f55},
    .streetText = 0x57544f,
    .placeText = 0x4a5263,
    .waterText = 0x3b7cab,
    .parkText = 0x467a3c,
    .halo = 0xffffff,
};

// The halo and the second colour of each road share one shade darker than the land, so light text
// and roads stand out.
constexpr TileStyle Dark{
    .land = 0x212733,
    .residential = 0x232a37,
    .commercial = 0x292c3a,
    .industrial = 0x272b35,
    .institution = 0x2b2f3a,
    .paved = 0x2a303c,
    .farmland = 0x232d31,
    .grass = 0x233636,
    .park = 0x223d37,
    .forest = 0x1e3831,
    .pitch = 0x27493e,
    .sand = 0x35373a,
    .water = 0x15324f,
    .building = 0x2e3645,
    .buildingEdge = 0x384153,
    .path = 0x36424e,
    .rail = 0x4d5566,
    .street = {0x465064, 0x1a1f29},
    .secondary = {0x59647b, 0x1a1f29},
    .primary = {0x767471, 0x1a1f29},
    .motorway = {0x93805f, 0x1a1f29},
    .streetText = 0xc9d1e0,
    .placeText = 0xe0e6f2,
    .waterText = 0x79aedb,
    .parkText = 0x86bd9a,
    .halo = 0x1a1f29,
};

// `isAerial` changes more than colours: areas and roofs go to `AerialPainter`, lines get narrower,
// tunnels disappear and grain is added. The labels are light on a dark halo to stay readable over
// mixed ground.
constexpr TileStyle Satellite{
    .isAerial = true,
    .land = 0x77785f,
    .residential = 0x647450,
    .commercial = 0x837f73,
    .industrial = 0x85837c,
    .institution = 0x7d8068,
    .paved = 0x807e7a,
    .farmland = 0x9a9660,
    .grass = 0x668548,
    .park = 0x587c40,
    .forest = 0x2f4f2b,
    .pitch = 0x4f8b44,
    .sand = 0xc9b98f,
    .water = 0x27505f,
    .building = 0x9a6a52,
    .buildingEdge = 0x2b3128,
    .path = 0xa39c82,
    .rail = 0x574d45,
    .street = {0x66676a, 0x96948b},
    .secondary = {0x606165, 0x9d9b92},
    .primary = {0x5a5b5f, 0xa5a39a},
    .motorway = {0x55565a, 0xaeaca3},
    .streetText = 0xffffff,
    .placeText = 0xffffff,
    .waterText = 0xc4e6f7,
    .parkText = 0xdcf3cb,
    .halo = 0x1f2420,
};

// Below `firstZoom` the kind is not drawn. The width counts in pixels of a 256-pixel tile and is
// scaled from zoom 16 to the others.
struct WidthRule {
    int firstZoom;
    double pixelsAtZoom16;
};

WidthRule WidthRuleOf(LineKind kind) {
    switch (kind) {
    case LineKind::Stream: return {14, 1.8};
    case LineKind::River: return {9, 6};
    case LineKind::Runway: return {10, 22};
    case LineKind::Path: return {15, 1.3};
    case LineKind::Rail: return {11, 1.3};
    case LineKind::Service: return {15, 2.8};
    case LineKind::Pedestrian: return {14, 4.2};
    case LineKind::Street: return {12, 6.2};
    case LineKind::Tertiary: return {11, 8.2};
    case LineKind::Secondary: return {9, 9.4};
    case LineKind::Primary: return {7, 10.6};
    case LineKind::Motorway: return {5, 12};
    }
    // Reached only by a value not listed above; `LineWidth` then gives its thinnest line at every
    // zoom.
    return {};
}

}  // namespace

// Whatever is neither light nor dark gets the satellite style. The styles are constants, so the
// reference stays valid.
const TileStyle& TileStyle::Of(TileLook look) {
    return look == TileLook::Light ? Light : look == TileLook::Dark ? Dark : Satellite;
}

QRgb TileStyle::AreaColour(AreaKind kind) const {
    switch (kind) {
    case AreaKind::Residential: return residential;
    case AreaKind::Commercial: return commercial;
    case AreaKind::Industrial: return industrial;
    case AreaKind::Institution: return institution;
    case AreaKind::Farmland: return farmland;
    case AreaKind::Grass: return grass;
    case AreaKind::Park: return park;
    case AreaKind::Forest: return forest;
    case AreaKind::Pitch: return pitch;
    case AreaKind::Sand: return sand;
    case AreaKind::Paved:
    case AreaKind::Pier: return paved;
    case AreaKind::Water: return water;
    }
    // Covers values outside the enum, which then blend into the plain land.
    return land;
}

TileStyle::Stroke TileStyle::LineColours(LineKind kind) const {
    switch (kind) {
    case LineKind::Stream:
    // Fill and casing are equal for water, paths and rails, so it makes no difference which of the
    // two is used.
    case LineKind::River: return {water, water};
    case LineKind::Path: return {path, path};
    case LineKind::Rail: return {rail, rail};
    case LineKind::Secondary: return secondary;
    case LineKind::Primary: return primary;
    case LineKind::Motorway: return motorway;
    // Streets, tertiary and service roads, pedestrian ways and runways share one pair and differ
    // only in width.
    default: return street;
    }
}

// A street is 6.2 pixels wide at zoom 16, 6.2 * 1.75 = 10.85 at zoom 17 and 6.2 / 1.65 = 3.76 at
// zoom 15. `PaintLines` removes a line whose width is exactly zero, so a hidden kind must return
// that and not a small number.
double LineWidth(LineKind kind, int zoom) {
    // Lines shrink more slowly than the ground when zooming out, and nearly keep up when zooming
    // in.
    constexpr double GrowthOut = 1.65;
    // Below 2, the growth of the ground per zoom, so roads take up a little less of it with each
    // step in.
    constexpr double GrowthIn = 1.75;
    // Keeps far views legible: a path at zoom 15 would be 1.3 / 1.65 = 0.79 and is drawn at 0.8.
    constexpr double Thinnest = 0.8;
    const WidthRule rule = WidthRuleOf(kind);
    if (zoom < rule.firstZoom) return 0;
    return std::max(Thinnest,
                    rule.pixelsAtZoom16 * std::pow(zoom < 16 ? GrowthOut : GrowthIn, zoom - 16));
}

}  // namespace vusk::server
