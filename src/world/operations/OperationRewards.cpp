/*
 * Works out what an operation takes and pays. Duration and coins grow with the list of units in
 * its data row, and coins are then multiplied by area. Tickets follow three schedules, whose next
 * due counts live in the save game: one pays when the count of confirmed spawns equals its due
 * count, and then draws a new one. FillTicketTable has to run before a random ticket can be drawn,
 * and RollMissingTicketRewards replaces due counts that could no longer be met.
 */
#include "world/operations/OperationRewards.h"

#include <array>

#include "foundation/config/tables/WorldTables.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/RandomExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/bonuses/ComboController.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

// Snow and Frost share one task. A tag without a task gives no value, and the caller leaves it
// out.
std::optional<AchievementTask> AchievementFor(WeatherTag tag) {
    switch (tag) {
    case WeatherTag::Sun: return AchievementTask::WeatherSunXOps;
    case WeatherTag::ExtremeHeat: return AchievementTask::WeatherHeatXOps;
    case WeatherTag::Rain: return AchievementTask::WeatherRainXOps;
    case WeatherTag::Thunderstorm: return AchievementTask::WeatherThunderXOps;
    case WeatherTag::Storm: return AchievementTask::WeatherStormXOps;
    case WeatherTag::Snow:
    case WeatherTag::Frost: return AchievementTask::WeatherIceXOps;
    case WeatherTag::Fog: return AchievementTask::WeatherFogXOps;
    default: return std::nullopt;
    }
}

}  // namespace

/// A ticket that comes every so many confirmed spawns.
struct OperationRewards::TicketSchedule {
    static const std::array<TicketSchedule, 3> All;

    // A pointer to member, so that one loop can read and write each schedule's own counter in the
    // save that is loaded at the time.
    int SaveGame::*dueCount;
    /// None is a draw from the ticket table.
    std::optional<CurrencyType> ticket;
    std::string_view intervalKey;
    int defaultInterval;
    std::string_view variationKey;
    int defaultVariation;
};

// The key strings are literals, which the views can point to for the whole run. With the defaults,
// a random ticket paid at count 100 is followed by the next no earlier than 145.
const std::array<OperationRewards::TicketSchedule, 3> OperationRewards::TicketSchedule::All{{
    {&SaveGame::bonusTicketRandomOpCount, std::nullopt, "operationsTicketRewardInterval", 45,
     "operationsTicketRewardVariation", 10},
    {&SaveGame::bonusTicketT2OpCount, CurrencyType::T2,
     "operationsTicketRewardT2guaranteedInterval", 990,
     "operationsTicketRewardT2guaranteedVariation", 20},
    {&SaveGame::bonusTicketT3OpCount, CurrencyType::T3,
     "operationsTicketRewardT3guaranteedInterval", 4900,
     "operationsTicketRewardT3guaranteedVariation", 200},
}};

float OperationRewards::GetOperationDuration(const OperationsData& data) const {
    // With the defaults, four units take 30 + 5 × 4 = 50 seconds. A name that is listed twice
    // counts twice.
    return gameSettings->GetFloat("baseOperationsDurations", 30) +
           gameSettings->GetFloat("bonusOperationsDurations", 5) *
               static_cast<float>(data.unitsnames.size());
}

std::int64_t OperationRewards::ComputeCoinsReward(const OperationsData& data, int playArea) const {
    // The base is multiplied along with the units: 8 plus units worth 10 and 12 makes 30, and 150
    // in an area with multiplier 5.
    std::int64_t coins = gameSettings->GetInt("baseOperationsCoinReward", 8);
    for (const std::string& unitName : data.unitsnames)
        coins += unitTools->FindCoinReward(unitName);
    return coins * GetRewardMultiplier(playArea);
}

int OperationRewards::GetRewardMultiplier(int playArea) const {
    // The index starts at 0, so case 1 is the second area. The first area and those after the
    // third pay the plain sum.
    switch (playAreasController->GetAreaIndexBase0(playArea)) {
    case 1: return gameSettings->GetInt("Area2RewardMultiplier", 5);
    case 2: return gameSettings->GetInt("Area3RewardMultiplier", 20);
    default: return 1;
    }
}

// Puts each ticket in as many times as its chance, so that an even draw from the table is a
// weighted one. The defaults make 100 entries, 10 of them T3. The chances need not add up to 100.
void OperationRewards::FillTicketTable() {
    const auto add = [this](CurrencyType ticket, int chance) {
        std::fill_n(std::back_inserter(operationTicketsRandomTable), chance, ticket);
    };
    add(CurrencyType::T1, gameSettings->GetInt("operationsTicket1Chance", 60));
    add(CurrencyType::T2, gameSettings->GetInt("operationsTicket2Chance", 30));
    add(CurrencyType::T3, gameSettings->GetInt("operationsTicket3Chance", 10));
}

void OperationRewards::RollMissingTicketRewards() const {
    const SaveGame& saveGame = *saveGameManager->GetSaveGame();
    for (const TicketSchedule& schedule : TicketSchedule::All) {
        // A count that lies in the past would never come again.
        const int due = saveGame.*schedule.dueCount;
        // A count of 0 means that none has been rolled yet. One equal to the present count stays,
        // since it can still be paid.
        if (due == 0 || due < saveGame.verifiedSpawnedOpsCount) Reschedule(schedule);
    }
}

void OperationRewards::ComputeTicketsReward(PlayerOperation& playerOperation) const {
    const SaveGame& saveGame = *saveGameManager->GetSaveGame();
    CurrencyAmounts tickets;
    for (const TicketSchedule& schedule : TicketSchedule::All) {
        // Schedules are independent, so one operation may get several tickets when their counts
        // coincide.
        if (saveGame.*schedule.dueCount != saveGame.verifiedSpawnedOpsCount) continue;
        if (schedule.ticket) ++tickets[*schedule.ticket];
        else if (!operationTicketsRandomTable.empty())
            ++tickets[CommonExtensions::GetRandom(operationTicketsRandomTable)];
        // Moves on even if the table was empty and no ticket was given; otherwise the due count
        // would fall behind.
        Reschedule(schedule);
    }
    // Replaces whatever the operation had, also with an empty set when nothing is due.
    playerOperation.bonusTicketsReward = std::move(tickets);
}

void OperationRewards::Reschedule(const TicketSchedule& schedule) const {
    const int interval = gameSettings->GetInt(schedule.intervalKey, schedule.defaultInterval);
    const int variation = gameSettings->GetInt(schedule.variationKey, schedule.defaultVariation);
    SaveGame& saveGame = *saveGameManager->GetSaveGame();
    saveGame.*schedule.dueCount = RollNextTicketReward(interval, variation);
}

// Counts from the present, not from the last due count: at 200 confirmed spawns, an interval of 45
// and a roll of 7 give 252.
int OperationRewards::RollNextTicketReward(int baseIncrement, int maxRandomIncrement) const {
    return saveGameManager->GetSaveGame()->verifiedSpawnedOpsCount + baseIncrement +
           Random::Range(0, maxRandomIncrement);
}

void OperationRewards::ComputeComboBonusReward(PlayerOperation& playerOperation) const {
    playerOperation.prioBonus = comboController->ComputeBonus(playerOperation);
}

// A task appears once per matching tag, so an operation with both Snow and Frost lists the ice
// task twice. Without a data row the list is empty.
std::vector<AchievementTask> OperationRewards::WeatherTagsToAchievementTask(
    const PlayerOperation& op) {
    std::vector<AchievementTask> tasks;
    if (const OperationsData* row = op.GetData())
        for (const WeatherTag tag : row->weathertags)
            if (const auto task = AchievementFor(tag)) tasks.push_back(*task);
    return tasks;
}

std::int64_t OperationRewards::GetNextRerollEMCost() const {
    return gameSettings->GetInt("regularOpRerollCostEM", 3, false);
}

}  // namespace vusk
