#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Inject.h"

namespace vusk {

class AchievementController;
class AudioController;
class EmergencyBonusController;
class GameController;
class HotspotsController;
class ITracking;
class OperationsController;
class SaveGame;
class UnitTools;
struct PlayerOperation;
struct PlayerUnit;

/// Moves the operations on for `OperationsController`: an idle one counts down until its team is
/// complete, and a working one follows the trusted clock, also across time away, until it finishes.
class OperationWork {
public:
    void Update(SaveGame& saveGame);
    void UpdateEmergencyBonusCoins(const SaveGame& saveGame) const;
    /// The share of the operation that so many seconds of work get done.
    double ToProgress(const PlayerOperation& op, double seconds) const;

private:
    using Operation = std::shared_ptr<PlayerOperation>;
    using Team = std::vector<std::shared_ptr<PlayerUnit>>;

    struct WorkingUnit {
        std::size_t operationHash = 0;
        std::shared_ptr<PlayerUnit> unit;
    };

    void IndexWorkingUnits(const SaveGame& saveGame);
    Team FindTeam(const PlayerOperation& op) const;

    void UpdateIdle(const Operation& op, const SaveGame& saveGame) const;
    void StartWork(const Operation& op, const Team& team) const;
    void DespawnPrioOp(const PlayerOperation& op) const;
    void AdvanceEmergencyBonus(const Operation& op) const;
    void UpdateWorking(const Operation& op, SaveGame& saveGame) const;

    void FinishOperation(const Operation& op, const Team& team, SaveGame& saveGame) const;
    void CountAchievements(const PlayerOperation& op) const;
    void DismissTeam(const Team& team) const;
    void CountForHotspot(const PlayerOperation& op, const SaveGame& saveGame) const;

    Inject<AchievementController> achievementController;
    Inject<AudioController> audioController;
    Inject<EmergencyBonusController> emergencyBonusController;
    Inject<GameController> gameController;
    Inject<HotspotsController> hotspotsController;
    Inject<ITracking> tracking;
    Inject<OperationsController> operations;
    Inject<UnitTools> unitTools;

    /// This frame's units at work, ordered by the hash of their operation's GUID and then as in the
    /// save game. It spares each operation a walk over all units.
    std::vector<WorkingUnit> workingUnits;
};

}  // namespace vusk
