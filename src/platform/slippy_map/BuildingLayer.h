#pragma once

#include <map>
#include <vector>

#include "platform/engine/Inject.h"
#include "platform/slippy_map/MapDrawing.h"
#include "platform/slippy_map/OsmDocument.h"
#include "platform/slippy_map/ZoomRange.h"

namespace vusk {

class SlippyMap;

/// Draws buildings as blocks that stand on their footprints. It requests nothing itself: whoever
/// owns it hands it the data, tile by tile.
class BuildingLayer final : public MapDrawing {
public:
    BuildingLayer() : MapDrawing(DrawOrder::Buildings) {}

    /// The outer ways of a relation become buildings of their own; courtyards are not cut out.
    void Add(TileId tile, const OsmDocument& document);
    void Remove(TileId tile);
    /// One that lies in several tiles counts once.
    int BuildingCount() const { return static_cast<int>(buildings.size()); }

    void Draw(GroundPainter& painter) const override;

    ZoomRange zoomRange{17};

private:
    struct Building {
        /// Projected at level 0.
        std::vector<TilePoint> outline;
        /// In the same units.
        double height = 0;
        std::vector<TileId> tiles;
    };

    void AddWay(TileId tile, const OsmDocument& document, OsmDocument::Id wayId,
                const OsmDocument::Tags& tags);

    Inject<SlippyMap> map;
    std::map<OsmDocument::Id, Building> buildings;
};

}  // namespace vusk
