#pragma once

#include <QImage>
#include <functional>
#include <vector>

#include "platform/slippy_map/Mercator.h"

namespace vusk {

class MapCamera;
class SlippyMap;

/// Lays tiles on the ground as the camera sees it.
///
/// The camera only tilts, so every row of the picture is a straight east-west run through the
/// tiles at one scale. Stepping along such runs is several times quicker than a general
/// perspective transform, leaves no seams, and needs no shaders.
class TileRasterizer {
public:
    TileRasterizer(const SlippyMap& map, const MapCamera& camera);

    /// The tiles in view, from the middle outwards, at the level whose lettering reads best.
    std::vector<TileId> VisibleTiles() const;

    /// `pictureOf` gives opaque squares of `Mercator::TilePixels`. The `backdrop` shows beyond the
    /// poles and is the colour of the fog.
    void Paint(QImage& target, const std::function<QImage(TileId)>& pictureOf, QRgb backdrop) const;

private:
    /// What one row of the screen shows, in pixels of the level's whole world.
    struct Run {
        double west = 0;
        double east = 0;
        double y = 0;
        double fog = 0;
    };

    Run RunAt(double viewportY) const;
    TileId Wrapped(int column, int row) const;

    const SlippyMap& map;
    const MapCamera& camera;
    int level;
    TilePoint center;
};

}  // namespace vusk
