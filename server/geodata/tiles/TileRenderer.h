#pragma once

#include <QImage>

#include "server/geodata/data/MapData.h"
#include "server/geodata/data/SpatialIndex.h"
#include "server/geodata/tiles/LabelLayout.h"
#include "server/geodata/tiles/LabelPainter.h"
#include "server/geodata/tiles/TileStyle.h"

namespace vusk::server {

/// Draws the raster tiles of a map. Any number of threads may use it at once.
class TileRenderer {
public:
    /// The data must outlive the renderer.
    TileRenderer(const MapData& data, SpatialIndex buildingIndex);

    /// A tile of 256 pixels times `scale`. Outside the data it is plain land, or sea around
    /// islands.
    QImage Render(TileId tile, TileLook look, int scale = 1) const;

private:
    const MapData& data;
    SpatialIndex areaIndex;
    SpatialIndex lineIndex;
    SpatialIndex buildingIndex;
    LabelLayout labelLayout;
    LabelPainter labelPainter;
};

}  // namespace vusk::server
