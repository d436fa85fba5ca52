#pragma once

#include <map>
#include <memory>
#include <vector>

#include "map/grid/CellPosition.h"
#include "map/poi/PlayerPOI.h"
#include "platform/engine/Inject.h"

namespace vusk {

class CoroutineRunner;
class GameConfig;
class GameController;
class GridController;
class IPOIService;
class ISaveGameManager;
class KeyShortcut;
class PlayAreasController;
class SaveGame;
class SceneObjects;
class SpawnController;
class Stage;

/// Knows the points of interest on the discovered cells. Some kinds are shown on the map, at most
/// one in a cell, and kept on the device; the others only give operations a place to happen.
class POIController : public Owner {
public:
    using POIList = std::vector<std::shared_ptr<PlayerPOI>>;

    // Sorting priorities that are none.
    static constexpr int NotInCell = -1;
    static constexpr int CellNotSorted = -2;

    POIController();
    ~POIController();

    void Initialize();
    void Tick();

    /// Those of the kinds that are shown, in the order of their arrival.
    const POIList& VisiblePois() const { return cachedPOIs; }
    const POIList& HiddenPois() const { return hiddenPois; }
    /// Both sorts, with those of merged areas. Empty until the first tile has been read.
    POIList FindPOIsForLocationOps(int playArea) const;

    /// Its rank among the shown kinds in its cell, from 0.
    int FindSortingPriority(const PlayerPOI& poi) const;
    /// The same among those that nothing covers; `NotInCell` whenever it has none.
    int FindSortingPriorityExcludeNonVisible(const PlayerPOI& poi) const;
    /// Whether it is the one that its cell shows.
    bool IsVisible(const PlayerPOI& poi) const;
    bool IsVisiblePOIType(POIType poiType) const;

    /// Does nothing when one of its sort is known at that place.
    void AddPOI(const std::shared_ptr<PlayerPOI>& poi);
    void FetchFromDiscovered();
    void UpdateSorting();
    void UpdateVisibility();

private:
    using CellPOIs = std::vector<const PlayerPOI*>;

    void LoadCache();
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded);
    void OnPOIsLoaded();
    void AddToLookupMap(const POIList& pois);
    void AddToItsCell(const PlayerPOI& poi);
    void SortLabels() const;
    int GetPriority(const PlayerPOI& poi) const;
    CellPosition FindGridCellPosition(const PlayerPOI& poi) const;
    const CellPOIs* FindCellPOIs(const PlayerPOI& poi) const;

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<IPOIService> poiService;
    Inject<ISaveGameManager> saveGameManager;
    Inject<PlayAreasController> playAreasController;
    Inject<SceneObjects> sceneObjects;
    Inject<SpawnController> spawnController;
    Inject<Stage> stage;

    std::shared_ptr<SaveGame> saveGame;
    std::unique_ptr<KeyShortcut> fetchShortcut;
    POIList cachedPOIs;
    POIList hiddenPois;
    // These two point into `cachedPOIs`, which loses nothing after the start.
    std::map<const PlayerPOI*, CellPosition> poiGridPositions;
    std::map<CellPosition, CellPOIs> poiSorting;
    /// By sanitised play area.
    std::map<int, POIList> poiLookupMap;
};

}  // namespace vusk
