#pragma once

#include <QRgb>

#include "server/geodata/data/MapData.h"

namespace vusk::server {

enum class TileLook { Light, Dark, Satellite };

/// The colours of one look of the map.
struct TileStyle {
    /// How a line is drawn: a fill over a slightly wider casing.
    struct Stroke {
        QRgb fill;
        QRgb casing;
    };

    static const TileStyle& Of(TileLook look);

    QRgb AreaColour(AreaKind kind) const;
    Stroke LineColours(LineKind kind) const;

    /// Drawn as if seen from the air: roofs, shadows, trees and roads of their true width.
    bool isAerial = false;
    QRgb land, residential, commercial, industrial, institution, paved;
    QRgb farmland, grass, park, forest, pitch, sand, water;
    QRgb building, buildingEdge, path, rail;
    Stroke street, secondary, primary, motorway;
    QRgb streetText, placeText, waterText, parkText, halo;
};

/// The width of a line in tile pixels; 0 at a zoom that leaves it out.
double LineWidth(LineKind kind, int zoom);

}  // namespace vusk::server
