#pragma once

#include <vector>

#include "server/geodata/data/MapData.h"

class QImage;

namespace vusk::server {

class TileCanvas;
struct TileStyle;

/// What makes the satellite look resemble a photograph: fields of different crops, trees, roofs
/// with their shadows, and an uneven light over it all. The sun stands in the south-west.
namespace AerialPainter {

void PaintArea(TileCanvas& canvas, const TileStyle& style, const MapArea& area);
void PaintBuildings(TileCanvas& canvas, const TileStyle& style,
                    const std::vector<const MapBuilding*>& buildings);
void AddGrain(QImage& image, TileId tile);

}  // namespace AerialPainter
}  // namespace vusk::server
