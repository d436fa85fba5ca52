#pragma once

#include <map>

#include "platform/engine/Inject.h"

namespace vusk {

class GameConfig;
class GameController;
class GridController;
class HotspotsController;
class ITitleData;
class OperationsController;
class PlayAreasController;
class UnitTools;

/// The side of `OperationsController` that says how many operations a merged area may hold, and
/// when its next one is due. Times are game time, and are rolled anew with every load.
class OperationSpawnTimers {
public:
    /// What the area's size and its units both still allow; 0 during the main tutorial.
    int OpsUntilLimit(int playArea) const;
    /// A priority operation that is due may exceed the limit.
    bool ShouldSpawnMoreOps(int playArea) const;

    double GetNextSpawnTime(int playArea);
    void RollNextSpawnTime(int playArea);
    void SetNextSpawnTimeNow(int playArea, float delay);
    /// The hotspots' too.
    void ResetAllSpawnTimers();
    /// From 1 up as the area grows; `relativeSpeedUp` says how far, from 0 to 1.
    float GetSpawnTimerSpeed(int playArea, float& relativeSpeedUp) const;

private:
    int OpsUntilAreaLimit(int playArea) const;
    int OpsUntilUnitLimit(int playArea) const;

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<HotspotsController> hotspotsController;
    Inject<ITitleData> titleData;
    Inject<OperationsController> operationsController;
    Inject<PlayAreasController> playAreasController;
    Inject<UnitTools> unitTools;

    std::map<int, double> timeNextSpawnPerArea;
};

}  // namespace vusk
