#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Inject.h"

namespace vusk {

class ComboController;
class IGameSettings;
class ISaveGameManager;
class PlayAreasController;
class UnitTools;
struct OperationsData;
struct PlayerOperation;
enum class AchievementTask;
enum class CurrencyType;

/// The side of `OperationsController` that says how long an operation takes and what it pays:
/// coins, now and then a ticket, and the combo bonus.
class OperationRewards {
public:
    /// In seconds, before unit upgrades.
    float GetOperationDuration(const OperationsData& data) const;
    std::int64_t ComputeCoinsReward(const OperationsData& data, int playArea) const;
    /// Later areas pay more.
    int GetRewardMultiplier(int playArea) const;

    /// Gives the operation the tickets that are due at the present count of confirmed spawns.
    void ComputeTicketsReward(PlayerOperation& playerOperation) const;
    /// The count of confirmed spawns at which the next such ticket is due.
    int RollNextTicketReward(int baseIncrement, int maxRandomIncrement) const;
    void ComputeComboBonusReward(PlayerOperation& playerOperation) const;
    static std::vector<AchievementTask> WeatherTagsToAchievementTask(const PlayerOperation& op);

    std::int64_t GetNextRerollEMCost() const;

protected:
    void FillTicketTable();
    void RollMissingTicketRewards() const;

private:
    struct TicketSchedule;

    void Reschedule(const TicketSchedule& schedule) const;

    Inject<ComboController> comboController;
    Inject<IGameSettings> gameSettings;
    Inject<ISaveGameManager> saveGameManager;
    Inject<PlayAreasController> playAreasController;
    Inject<UnitTools> unitTools;

    /// Each ticket as often as its chance.
    std::vector<CurrencyType> operationTicketsRandomTable;
};

}  // namespace vusk
