#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "map/grid/CellGrid.h"
#include "map/grid/GridCellData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace vusk {

class BoolMatrix;
class BuildingTools;
class GameController;
class GridDrawing;
class ISaveGameManager;
class PlayAreasController;
class SaveGame;
class SpawnController;
enum class BuildingType;

/// A cell together with the place at its centre.
struct CellCenter {
    CellPosition position;
    Vector2d coords;
};

/// The box around an area's cells.
struct CellsExtent {
    int width = 0;
    int height = 0;
    /// The mean of the cells' centres.
    Vector2d centerCoords;
};

/// The ground that the player plays on. Cells are discovered around each building, and around the
/// centre of an area that has none yet; areas whose cells share an edge are merged. While a
/// building or an area is placed, the cells where it may not go are locked. `GridDrawing` shows all
/// this.
class GridController final : public Behaviour {
public:
    using Cells = std::vector<std::shared_ptr<GridCellData>>;
    using AreaPairs = std::vector<std::pair<int, int>>;

    GridController();
    ~GridController() override;

    void Initialize();

    bool IsGridBuilt() const { return isGridBuilt; }
    /// In the order in which they were first uncovered.
    const Cells& DiscoveredCells() const { return discoveredCells; }
    const std::map<CellPosition, LockedGridTile>& LockedCells() const { return lockedCells; }

    // Cells and places.
    const CellGrid& Grid() const { return grid; }
    CellPosition ToCellPosition(Vector2d coords) const { return grid.ToCellPosition(coords); }
    Vector2d CellPosToCoords(CellPosition cellPos) const { return grid.CellPosToCoords(cellPos); }
    CellCenter ComputeCellCenterPosition(Vector2d coords) const;
    /// `inset` is the share of the cell to keep from its sides, up to a half.
    static Vector2d GetRandomCoords(const GridCellData& cellData, float inset);
    static Vector2d GetRandomCoords(Vector2d center, float radiusMetersMin, float radiusMetersMax);

    // What lies at a place. `playArea` receives its area, or 0 when nothing is found.
    bool IsOnDiscoveredCell(Vector2d coords, int& playArea,
                            bool includeBuildingSpawnArea = false) const;
    bool IsOnDiscoveredCell(Vector2d coords) const { return FindPlayAreaCell(coords) != nullptr; }
    bool IsOnDiscoveredCellOrCloseEnoughForBuilding(Vector2d coords, int& playArea) const;
    std::optional<CellPosition> FindDiscoveredCellPositionOnPlayArea(Vector2d coords,
                                                                     int& playArea) const;
    const GridCellData* FindDiscoveredCell(CellPosition cellPos) const;
    bool IsOnLockedCell(Vector2d coords) const;
    /// Over all areas; `GridCellData::NoDistance` without such a building.
    int GetMinCellDistanceToBuildingType(Vector2d coords, BuildingType buildingType,
                                         bool& hasBuildingType) const;

    // The play areas' cells.
    Cells FindDiscoveredPlayAreaCells() const;
    /// Of all areas together, in square map units.
    double FindPlayAreaSize() const;
    /// With those of the areas that are merged with it.
    int FindPlayAreaCellCount(int playArea) const;
    /// Without those of the areas that are merged with it.
    CellsExtent GetCellsExtent(int playArea) const;

    /// Pairs are not followed: two areas that only touch the same third are not merged. While a
    /// building is placed no two areas are.
    bool AreMergedAreas(int area1, int area2) const {
        return AreMergedAreas(mergedAreas, area1, area2);
    }
    static bool AreMergedAreas(const AreaPairs& pairs, int area1, int area2);
    void PrintMergedAreas() const;

    // The look: see `GridDrawing`.
    GridDrawing& Drawing() const { return *drawing; }
    float Alpha() const;
    void SetAlpha(float value);
    void SetBorderAlpha(float value);
    void SetBorderStripesAlpha(float value);
    bool IsGridEnabled() const;
    void SetIsGridEnabled(bool value);
    void UpdateGridPositionAndScale(bool forceUpdate);

    /// Once for each cell, when it comes into being.
    Event<const GridCellData&> OnGridCellUncovered;
    /// A rebuild that may remove cells raises it twice; the first time they are still there.
    Event<> OnAfterBuildGrid;
    /// With the area of a removed building, after the rebuild.
    Event<int> OnGridShrinked;

private:
    void Update() override;
    void OnAllScenesLoaded();

    const GridCellData* FindPlayAreaCell(Vector2d coords) const;
    bool HasBuilding(int playArea) const;

    void Rebuild();
    void CheckForRemovedTiles();
    void BuildGrid();
    void UncoverAreasWithoutBuilding();
    void UncoverRange(Vector2d coords, int playArea);
    void Uncover(CellPosition cellPos, int playArea, bool isOnPlayArea, int cellDistanceToCenter);
    void BuildNeighbours();

    void OnBuildingSpawnModeChanged(bool value, std::optional<BuildingType> buildingType);
    void LockCellsForBuilding(std::optional<BuildingType> buildingType);
    void UpdateLockedAreaCells();
    void CreateLockedCells(Vector2d coords, const BoolMatrix& rangeMatrix, bool isOtherArea);

    Inject<BuildingTools> buildingTools;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<IVuskMap> map;
    Inject<PlayAreasController> playAreasController;
    Inject<SpawnController> spawnController;

    CellGrid grid;
    std::unique_ptr<GridDrawing> drawing;
    std::shared_ptr<SaveGame> saveGame;

    Cells discoveredCells;
    std::map<CellPosition, GridCellData*> cellsByPosition;
    std::map<CellPosition, LockedGridTile> lockedCells;
    AreaPairs mergedAreas;
    bool isGridBuilt = false;
    bool wasBuildingSpawnMode = false;
};

}  // namespace vusk
