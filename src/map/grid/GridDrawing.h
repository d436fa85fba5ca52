#pragma once

#include <optional>
#include <vector>

#include "map/grid/BorderTile.h"
#include "map/grid/GridTiles.h"
#include "map/view/IVuskMap.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Routine.h"
#include "platform/slippy_map/MapDrawing.h"

namespace vusk {

class GameConfig;
class GameController;
class GridController;
class MapCamera;
class MapStyleController;
class SaveGame;
class SlippyMap;
enum class BuildingType;

/// The grid's colours on one map style.
struct GridColors {
    Color colorUndiscoveredBg{1, 1, 1};
    Color colorUndiscoveredStripes{1, 1, 1};
    Color colorGridInner{1, 1, 1};
    Color colorGridOutline{1, 1, 1};
};

/// The picture of `GridController`'s cells: the shaded ground around them, their lines and borders,
/// the locks and the preview of a new building. Tiles are laid out when the map is painted.
class GridDrawing final : public MapDrawing {
public:
    explicit GridDrawing(GridController& grid);

    /// Puts it on the map.
    void Initialize();

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    void SetBorderAlpha(float value);
    void SetBorderStripesAlpha(float value);
    const GridColors& Colors() const { return colors; }
    Color SpawnPreviewColor() const { return spawnPreviewColor; }
    void SetSpawnPreviewColor(Color color);

    bool IsGridEnabled() const { return isGridEnabled; }
    void SetIsGridEnabled(bool value);
    void SetIsBorderEnabled(bool value);
    bool IsRunningBorderTiles() const { return isRunningBorderTiles; }
    void SetIsRunningBorderTiles(bool value);

    void OnSpawnBuildingPreview(BuildingType buildingType, Vector2d coords);
    void ClearSpawnPreview();

    void RebuildBorderTiles();
    void UpdateGridPositionAndScale(const SaveGame& saveGame, bool forceUpdate);
    /// Those in view; none when the map is zoomed out.
    std::vector<UndiscoveredGridTile> FindUndiscoveredCells() const;

    void Draw(GroundPainter& painter) const override;

private:
    template <class T>
    void Change(T& member, T value);
    void UpdateColorsForMapStyle();
    void UpdateRunningBorderTiles(const SaveGame& saveGame);
    void DrawBorderTiles(GridCanvas& canvas) const;
    void DrawCells(GridCanvas& canvas) const;

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IVuskMap> map;
    Inject<MapCamera> camera;
    Inject<MapStyleController> mapStyleController;
    Inject<SlippyMap> slippyMap;
    GridController& grid;

    GridColors colors;
    Color spawnPreviewColor;
    float alpha = 1;
    bool isGridEnabled = true;
    bool isBorderEnabled = true;
    bool isRunningBorderTiles = false;
    std::vector<BorderTile> borderTiles;
    SpawnPreviewGridTile tileBuildingPreview;
    RoutineHandle previewAnimation;
    float mapZoomLastFrame = 0;
    LngLatFloat coordsFloatLastFrame;
};

}  // namespace vusk
