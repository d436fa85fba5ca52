/*
 * Prepares the static data tables for use. Initialize drops invalid rows, groups the milestones,
 * warns about incomplete map points, then builds the lookups and the combo pots. The lookups point
 * into the tables' own rows, so cleaning has to come first, and adding or removing rows afterwards
 * can leave those pointers dangling. The debug helpers at the end only build paths and log.
 */
#include "foundation/config/GameConfig.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

bool IsZero(float value) {
    // About 1.1e-44, so practically only zero itself passes; even 1e-30 counts as a value.
    constexpr float Tolerance = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(value) < Tolerance;
}

/// A later row replaces an earlier one of the same key.
void FillLookupTable(auto& lookup, const auto& rows, auto keyOf) {
    // Stores the row's address, not a copy, so the table must outlive the lookup. std::invoke lets
    // the key be a member pointer or a lambda.
    for (const auto& row : rows) lookup[std::invoke(keyOf, row)] = &row;
}

}  // namespace

GameConfig* GameConfig::Instance() {
    return Inject<GameConfig>().Find();
}

void GameConfig::Initialize() {
    SanitizeTables();
    GroupMilestones();
    CheckPOIs();
    FillLookups();
    FillComboPots();
}

void GameConfig::SanitizeTables() {
    // The predicate returns true for rows to remove.
    const auto drop = [](auto& table, auto isInvalid) {
        SanitizeExcelData(table.dataArray, isInvalid);
    };
    const auto hasNoTitle = [](const auto& row) { return row.title.empty(); };
    // Stricter than hasNoTitle: a title of spaces alone is dropped here but kept there.
    const auto hasBlankTitle = [](const auto& row) { return Text::IsBlank(row.title); };
    // Both must be 0; a row with area 0 and a unit tier of 2 stays.
    const auto hasNoTier = [](const auto& row) { return row.area == 0 && row.unittier == 0; };

    drop(units, [](const auto& row) { return row.unitname.empty(); });
    drop(unitCostsV2, hasNoTier);
    drop(unitUpgradesV2, hasNoTier);
    drop(buildingCostsV2, [](const auto& row) { return row.area == 0 && row.coins == 0; });
    drop(buildingUpgradesV2, [](const auto& row) { return row.area == 0 && row.building == 0; });
    // The first row may be free and is recognised by its address, so the predicate must see the
    // rows in place, not copies. Coins of 0, 500, 0 keep the first two rows.
    drop(playAreaCosts, [first = playAreaCosts.dataArray.data()](const auto& row) {
        return &row != first && row.coins == 0;
    });
    drop(hotspots, hasNoTitle);
    drop(operations, hasNoTitle);
    drop(gameSettingsDatabase, [](const auto& row) { return row.keyname.empty(); });
    // A row stays if its rewards add up to anything, so a single t3 ticket is enough.
    drop(loginBonus2, [](const auto& row) {
        const auto tickets = row.reward_t1 + row.reward_t2 + row.reward_t3 + row.reward_t4;
        return row.reward_coins + tickets + row.reward_em == 0;
    });
    drop(achievementRewards, [](const auto& row) { return row.targetvalue == 0; });
    drop(comboRewardTables,
         [](const auto& row) { return IsZero(row.probability) && IsZero(row.bonus); });
    drop(masteryTasks, [](const auto& row) { return Text::IsBlank(row.masterytask); });
    drop(masteryMilestones, [](const auto& row) { return Text::IsBlank(row.masteryset_title); });
    drop(playerTitles, hasBlankTitle);
    drop(emergencyBonusTiers, [](const auto& row) { return IsZero(row.time); });
    drop(locationRewards, hasBlankTitle);
}

void GameConfig::LogRemovedRows(std::size_t count, const std::type_info& rowType) {
    if (count == 0) return;
    // __cxa_demangle returns a malloc'd buffer, hence std::free, or null on failure, when the raw
    // type name is logged instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(rowType.name(), nullptr, nullptr, nullptr), &std::free);
    Log::Info("Removing {} invalid items of type {}", count, name ? name.get() : rowType.name());
}

void GameConfig::GroupMilestones() {
    for (MasteryChallengeSetsData& row : masteryMilestones.dataArray) {
        // Cleaned before the row joins its group, so table and group hold the same rewards. The
        // group is created by its first row and keeps table order.
        std::erase_if(row.reward_cosmetics, Text::IsBlank);
        std::erase(row.reward_playertitles, 0);
        milestonesDataByIdLookup[row.masteryset_index].data.push_back(row);
    }
}

void GameConfig::CheckPOIs() const {
    for (std::size_t i = 0; i < poiConfig.pointsOfInterest.size(); ++i) {
        const POI& poi = poiConfig.pointsOfInterest[i];
        // Only warns, and only when both type names are empty; the point stays in the list.
        if (poi.poiType != POIType::Undefined && poi.vectorType.empty() && poi.vectorMaki.empty())
            Log::Warning("POI without type or maki at index {}. poiType: {}", i, poi.poiType);
    }
}

// Units are filed twice, by name and by id, and both entries point to the same row.
void GameConfig::FillLookups() {
    FillLookupTable(unitsDataLookup, units, &UnitsData::unitname);
    FillLookupTable(unitsDataByIdLookup, units, &UnitsData::id);
    FillLookupTable(opsDataLookup, operations, &OperationsData::id);
    FillLookupTable(poiConfigLookup, poiConfig.pointsOfInterest, &POI::poiType);
    FillLookupTable(tasksDataByIdLookup, masteryTasks,
                    [](const MasteryTasksData& row) { return VuskExtensions::GetId(row); });
    FillLookupTable(playerTitlesDataByIdLookup, playerTitles, &PlayerTitlesData::index);
    FillLookupTable(locationRewardsByIdLookup, locationRewards, &LocationRewardsData::id);
}

void GameConfig::FillComboPots() {
    // A config's position in the list is its level: the second config collects the rows whose
    // combolevel is 1. Rows with a level beyond the list end up in no pot.
    for (int level = 0; ComboConfig & config : comboConfigs.comboConfigs) {
        // Emptied first so that filling again does not double the entries.
        config.potTable.clear();
        for (const ComboRewardTablesData& row : comboRewardTables)
            if (row.combolevel == level)
                config.potTable.push_back({row.currencytype, row.probability, row.bonus});
        ++level;
    }
}

std::filesystem::path GameConfig::DebugSaveGameDirectory() {
    // Resolved as text alone, so the folder need not exist: /game/build/content gives
    // /game/SaveGames.
    return (ContentPath() / ".." / ".." / "SaveGames").lexically_normal();
}

std::filesystem::path GameConfig::DebugSaveGameFullPath() const {
    return DebugSaveGameDirectory() / debugSaveGameName;
}

void GameConfig::DebugLogOperationsToJson() const {
    // Passed as an argument because the JSON's own braces would be read as placeholders in a
    // format string.
    Log::Info("{}", DumpJson(Json{{"dataArray", ToJson(operations.dataArray)}}));
}

}  // namespace vusk
