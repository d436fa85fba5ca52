#pragma once

#include <array>

#include "map/grid/GridTiles.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "platform/slippy_map/MapDrawing.h"

namespace vusk {

class GameConfig;
class GameController;
class GridController;
class IVuskMap;
class PlayAreasController;
class SlippyMap;

/// While the player picks places for areas, highlights the cell of each chosen place and of the one
/// under consideration.
class PlaceAreasGridPreview final : public Behaviour {
public:
    /// More places than this are not shown.
    static constexpr std::size_t TileCount = 5;
    using Tiles = std::array<SpawnPreviewGridTile, TileCount>;

    const Tiles& TilesAreaPreview() const { return tilesAreaPreview; }

private:
    void Start() override;
    void Subscribe();
    void UpdatePreview();
    void Draw(GroundPainter& painter) const;

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<IVuskMap> map;
    Inject<PlayAreasController> playAreasController;
    Inject<SlippyMap> slippyMap;

    Tiles tilesAreaPreview;
    MapDrawingHook drawing{DrawOrder::Shapes, [this](GroundPainter& painter) { Draw(painter); }};
};

}  // namespace vusk
