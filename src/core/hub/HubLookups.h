#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Inject.h"

namespace vusk {

class AchievementController;
class BuildingTools;
class BuildingUpgradeTools;
class GameConfig;
class GameController;
class PathsController;
class PlayAreasController;
class SceneGift;
class SceneHotspot;
class SceneObjects;
class SceneOperation;
class ScenePatrol;
class SceneRoamer;
class SceneUnit;
struct PlayerBuilding;
struct PlayerGift;
struct PlayerHotspot;
struct PlayerOperation;
struct PlayerPatrol;
struct PlayerRoamer;
struct PlayerUnit;
struct UnitsData;
struct UnplacedPurchase;
enum class HighscoreRegion;

/// The side of `GameController` that connects saved records with each other and with their objects
/// on the map. A `Find` answers null when there is none.
class HubLookups {
public:
    HighscoreRegion FindPlayerRegion() const;
    /// True also when either country is unknown.
    bool IsInHomeBaseCountry(const std::string& twoLetterCode) const;
    int GetCityCount() const;
    /// Moves the achievement for mixed fleets one step towards what the player owns.
    void EvaluateDiverseBuildingsAndUnits() const;

    SceneUnit* FindIdleUnit(const PlayerBuilding* building, const std::string& unitName) const;
    std::vector<SceneUnit*> FindAssignedUnits(const PlayerBuilding* playerBuilding) const;
    bool HasIdleUnit(const PlayerBuilding& playerBuilding) const;
    const UnitsData* FindUnitData(const UnplacedPurchase* purchase) const;
    /// Whether the building can be home to the unit; `playerUnit` is null for one not placed yet.
    bool CanSetBase(const PlayerBuilding& playerBuilding, const UnitsData& unitsData,
                    const PlayerUnit* playerUnit) const;
    bool CanSetBase(const PlayerBuilding* playerBuilding, const UnplacedPurchase* purchase) const;

    std::shared_ptr<PlayerPatrol> FindPatrol(const PlayerUnit& playerUnit) const;
    std::shared_ptr<PlayerUnit> FindPlayerUnit(const PlayerPatrol& playerPatrol) const;
    ScenePatrol* FindScenePatrol(const PlayerUnit& playerUnit) const;
    void DestroyPatrol(PlayerUnit& playerUnit) const;

    SceneHotspot* FindSceneHotspot(const PlayerHotspot* playerHotspot) const;
    SceneOperation* FindSceneOperation(const PlayerOperation* playerOperation) const;
    SceneRoamer* FindSceneRoamer(const PlayerRoamer* playerRoamer) const;
    SceneGift* FindSceneGift(const PlayerGift* playerGift) const;

private:
    std::string HomeBaseCode() const;

    Inject<GameController> hub;
    Inject<GameConfig> gameConfig;
    Inject<AchievementController> achievementController;
    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<PathsController> pathsController;
    Inject<PlayAreasController> playAreasController;
    Inject<SceneObjects> sceneObjects;
};

}  // namespace vusk
