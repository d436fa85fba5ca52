#pragma once

#include <string>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class BuildingTools;
class BuildingUpgradeTools;
class GameConfig;
class GameController;
class ITracking;
class SaveGame;
class UnitTools;
class UnitUpgradeTools;
struct GearId;
struct PlayerBuilding;
struct UnitsData;
enum class BuildingType;
enum class SkipBuildReason;

enum class UpgradePhase { UpgradeStarted, UpgradeFinished };

/// The side of `TrackingController` that follows each building, unit and upgrade from its start to
/// its finish. What has started is noted in the save game, so a later run may be the one to report
/// the end.
///
/// A tracking id is a GUID, or, for the upgrade of a unit type in an area, "<data id>.<area>".
class UpgradeTracking : public Owner {
public:
    static std::string GenerateTrackingId(const UnitsData* unitsData, int playArea);

    /// `buildTimeElapsed` is in seconds.
    void TrackBuildingUpgrade(const PlayerBuilding& playerBuilding, UpgradePhase phase,
                              float buildTimeElapsed);
    void TrackNewBuildingStarted(BuildingType buildingType, const std::string& guid);
    void TrackNewUnit(const std::string& unitName, const std::string& guid, UpgradePhase phase,
                      float buildTimeElapsed);
    void TrackUnitUpgrade(const UnitsData& unitsData, const std::string& trackingId,
                          UpgradePhase phase, float buildTimeElapsed);

protected:
    void ListenForUpgrades();
    void CheckFinishedUpgrades();

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<ITracking> tracking;

private:
    struct Step {
        std::string trackingId;
        int oldLevel = 0;
        UpgradePhase phase{};
        float buildTimeElapsed = 0;
    };

    void SendBuildingStep(BuildingType buildingType, const Step& step);
    void SendUnitStep(const std::string& unitName, const Step& step);
    void CheckFinishedBuildings(SaveGame& saveGame);
    void CheckFinishedUnits(SaveGame& saveGame);
    void TrackBuildingFinished(const PlayerBuilding& playerBuilding);
    void TrackUnitFinished(const std::string& trackingId);
    void OnFinishWaitTime(SkipBuildReason skipReason, const GearId& gearId);

    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<UnitTools> unitTools;
    Inject<UnitUpgradeTools> unitUpgradeTools;

    double timeCheckFinishedBuildings = 0;
    double timeCheckFinishedUnits = 0;
};

}  // namespace vusk
