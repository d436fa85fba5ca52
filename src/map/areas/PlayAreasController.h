#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vectors.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class BuildingTools;
class CoroutineRunner;
class Costs;
class GameConfig;
class GameController;
class GridController;
class ISaveGameManager;
class IVuskMap;
class SaveGame;
class SpawnController;
struct PlayerBuilding;
struct PlayerUnit;
struct VuskLocationWithFeatures;

enum class AreaRelocationMode { RelocateHomebase, PurchaseNewArea };

/// Knows the player's areas: which exist, which count as one because their cells touch, which is
/// selected, what they are called and what the next one costs. It also holds the mode in which the
/// player picks places for new ones. Every list is worked out afresh from the save game.
class PlayAreasController : public Owner {
public:
    using LocationsCallback = std::function<void(const std::vector<VuskLocationWithFeatures>&)>;

    static constexpr int NoArea = -1;

    void Initialize();

    // Areas and groups.
    /// The ids of the buildings, then those of the area records, each once.
    std::vector<int> PlayAreas() const;
    int PlayAreaCount() const;
    /// One id for each merged group: its first in `PlayAreas`, which need not be its lowest.
    std::vector<int> MergedPlayAreas() const;
    std::vector<int> MergedPlayAreasSorted() const;
    /// At least 1.
    int MergedPlayAreasCount() const;
    bool HasValidPlayArea() const { return !PlayAreas().empty(); }
    bool HasMaxAreaCount() const;
    bool IsSamePlayArea(int playArea1, int playArea2) const;
    /// A unit lies where its home building does. Both may be null.
    bool IsSamePlayArea(const std::shared_ptr<PlayerUnit>& unit, int playArea) const;
    bool IsSamePlayArea(const std::shared_ptr<PlayerUnit>& unit,
                        const std::shared_ptr<PlayerBuilding>& building) const;
    /// The lowest id of its group; for an unknown id the lowest of all.
    int GetSanitizedPlayArea(int playArea) const;
    /// The sanitised areas in which anything stands or waits to be placed.
    std::vector<int> FindInventoryPlayAreas() const;
    /// The place of its group among all groups, by which upgrades and prices are kept.
    int GetAreaIndexBase0(int playArea) const;

    // Selection and paging.
    int CurrentSelectedPlayArea() const { return currentSelectedPlayArea; }
    /// Announces the area even when it stays the same.
    void SetCurrentSelectedPlayArea(int value);
    int LastValidSelectedPlayArea() const { return lastValidSelectedPlayArea; }
    int GetNextArea(int selectedPlayArea, int step) const;
    int GetFirstArea() const;
    int GetLastArea() const;
    int FindNextSequentialPlayArea(int previousPlayArea) const;

    // Names.
    /// Areas of the same name are told apart by a number.
    std::string GetAreaDisplayName(int area) const;
    /// What it is called until the player names it.
    std::string GetInitialName(int playArea) const;
    /// Does not save.
    void SetAreaName(int playArea, const std::optional<std::string>& areaName);

    void Focus(int playArea) const;
    float ComputeZoomTargetForPlayArea(int playArea, Vector2d& centerCoords) const;

    // New areas. Adding one does not save, and answers its id.
    /// With the price of its first building.
    Costs GetNewPlayAreaCost() const;
    int AddNewArea(Vector2d coords);
    int AddNewArea(int playArea, Vector2d coords);

    // Placement.
    /// Lets the player pick `count` places on the map. The callbacks may be empty.
    void RequestPlayAreaLocation(int count, bool isHomebaseRelocation, LocationsCallback onSuccess,
                                 std::function<void()> onError);
    bool IsAreaSpawnMode() const { return isAreaSpawnMode; }
    void SetAreaSpawnMode(bool value);
    AreaRelocationMode GetAreaRelocationMode() const { return areaRelocationMode; }
    bool IsHomebaseRelocationMode() const {
        return isAreaSpawnMode && areaRelocationMode == AreaRelocationMode::RelocateHomebase;
    }

    Event<> OnAreaAdded;
    Event<int> OnPlayAreaChanged;
    Event<int, const std::string&> OnAreaNameChanged;
    Event<bool> OnAreaSpawnModeChanged;

private:
    void OnBuildingSpawned(const std::shared_ptr<PlayerBuilding>& playerBuilding);
    /// Where the first area record of its group was founded.
    std::optional<Vector2d> FindRecordedCoords(int playArea) const;
    std::string GetAreaName(int playArea) const;
    std::string FindFallbackAreaName(int playArea) const;
    std::string GetGenericAreaName(int playArea) const;

    Inject<BuildingTools> buildingTools;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<IVuskMap> map;
    Inject<SpawnController> spawnController;

    std::shared_ptr<SaveGame> saveGame;
    int currentSelectedPlayArea = 0;
    int lastValidSelectedPlayArea = 0;
    bool isAreaSpawnMode = false;
    AreaRelocationMode areaRelocationMode = AreaRelocationMode::RelocateHomebase;
};

}  // namespace vusk
