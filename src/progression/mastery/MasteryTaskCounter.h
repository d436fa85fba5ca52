#pragma once

#include <deque>
#include <functional>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "progression/mastery/PlayerChallenge.h"

namespace vusk {

class BuildingUpgradeTools;
class GameConfig;
class GameController;
class GridController;
class HotspotsController;
class IRewardsController;
class MasteryController;
class OperationsController;
class PlayerStatsController;
class SaveGame;
class UnitUpgradeTools;
struct PlayerOperation;
struct PlayerUnit;

/// The side of `MasteryController` that turns what happens in the game into progress. A challenge
/// goes on counting when it is complete or claimed.
class MasteryTaskCounter : public Owner {
public:
    explicit MasteryTaskCounter(MasteryController& controller) : controller(controller) {}

    void Subscribe();
    /// Once a fixed step: the tasks about what the units are doing.
    void CountUnitStates(const SaveGame& saveGame);

private:
    static constexpr std::size_t MaxCollectedOpsTimestamps = 30;

    /// The daily challenge of that task and the weekly one, as far as there are any.
    Challenges FindActiveChallenges(std::string_view task) const;
    void Increment(std::string_view task, int amount = 1);
    void Increment(const ChallengeRef& challenge, int amount);
    /// Never lowers it.
    void SetProgress(const ChallengeRef& challenge, int value);

    void CountOperation(const std::shared_ptr<PlayerOperation>& operation);
    void CountWorkStart(const std::shared_ptr<PlayerOperation>& operation);
    void CountCollectedReward();
    void CountGridGrowth();
    void CountRoute(double pathLengthMeters, bool isAirUnit, const PlayerUnit& unit);

    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<HotspotsController> hotspotsController;
    Inject<IRewardsController> rewardsController;
    Inject<OperationsController> operationsController;
    Inject<PlayerStatsController> playerStatsController;
    Inject<UnitUpgradeTools> unitUpgradeTools;

    MasteryController& controller;
    /// Real seconds since the start, newest first.
    std::deque<double> collectedOpsRewardsTimestamps;
    bool hadParkedUnitsLastFixedUpdate = false;
};

}  // namespace vusk
