/*
 * Chooses an operation that one more unit would let the player solve, and prices its reward.
 * `FindPossibleOp` walks the building types in the order of `FindBuildingPriority` and takes the
 * largest fitting row from `FindCandidateRows`, which tests the units in reach against those
 * owned. `ComputeReward` stands apart and starts from the unit that the operation's row still
 * lacks. Nothing is cached, so each call reflects the current save game and buildings.
 */
#include "world/operations/ProgressionOpRules.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/RandomExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "state/SaveGame.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/operations/OperationAssignments.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

constexpr int MinRequiredUnits = 2;
/// Only every second building level unlocks a unit.
constexpr int LevelsAhead = 2;

int UnitCount(const OperationsData* row) {
    return static_cast<int>(row->unitsnames.size());
}

// Holds from zero up: 41 becomes 50, while 40 stays 40.
std::int64_t RoundUpToTen(std::int64_t value) {
    return (value + 9) / 10 * 10;
}

}  // namespace

const UnitsData* ProgressionOpRules::FindProgressionUnit(const OperationsData* row) const {
    if (!row) return nullptr;
    for (const std::string& name : row->unitsnames) {
        const UnitsData* unit = gameConfig->FindUnitData(name);
        // Names without unit data are skipped, and the row's order decides between several lacking
        // units.
        if (unit && !unitTools->HasUnit(*unit)) return unit;
    }
    return nullptr;
}

std::vector<BuildingType> ProgressionOpRules::FindBuildingPriority(
    const OperationsData* previous) const {
    if (!hub->GetSaveGame()->isValidInitialProgOp) return {BuildingType::Policestation};

    std::vector<BuildingType> types = gameConfig->BuildingsInGame();
    std::map<BuildingType, std::tuple<bool, bool, int, int, int>> ranks;
    for (const BuildingType type : types) {
        const auto isOfType = [&](const std::string& unitName) {
            return gameConfig->GetBuildingTypeFrom(unitName) == type;
        };
        int mostUnits = 0;
        for (const OperationsData* row : FindCandidateRows(type))
            mostUnits = std::max(mostUnits, UnitCount(row));
        // Tuples compare from left to right, smallest first, and false precedes true: no building
        // yet, not in the previous row, lower level, more free parking, larger operations. The
        // negated counts put the higher number first, so at equal level 3 free lots (-3) beat 1
        // (-1).
        ranks[type] = {buildingTools->HasBuilding(type),
                       previous && std::ranges::any_of(previous->unitsnames, isOfType),
                       buildingUpgradeTools->GetMaxBuildingLevel(type),
                       -buildingTools->FreeParkingLotsInScene(type), -mostUnits};
    }
    std::ranges::stable_sort(types, {}, [&ranks](BuildingType type) { return ranks[type]; });
    std::erase_if(types, [this](BuildingType type) { return !CanEveryAreaTake(type); });
    return types;
}

// An area can take the type if it has room for another building or already has one of that type. A
// single full area without it rules the type out everywhere.
bool ProgressionOpRules::CanEveryAreaTake(BuildingType buildingType) const {
    return std::ranges::all_of(playAreasController->MergedPlayAreas(), [&](int playArea) {
        return !buildingTools->HasMaxBuildingCount(playArea, true) ||
               buildingTools->HasBuilding(buildingType, playArea, true);
    });
}

std::vector<const UnitsData*> ProgressionOpRules::FindUnitsInReach(
    BuildingType buildingType) const {
    std::vector<UnlockLevel> nextTiers;
    if (buildingTools->HasBuilding(buildingType)) {
        const int level = buildingUpgradeTools->GetMaxBuildingLevel(buildingType);
        // With 10 as the maximum, level 3 looks at levels 4 and 5, level 8 only at 9, and level 9
        // at none.
        const int lastLevel = std::min(level + LevelsAhead, gameConfig->MaxBuildingUpgrades() - 1);
        for (int next = level + 1; next <= lastLevel; ++next)
            nextTiers.push_back(buildingUpgradeTools->GetBuildingUnlockLevel(next));
    } else {
        nextTiers.push_back(UnlockLevel::A);
    }

    std::vector<const UnitsData*> units;
    for (const UnitsData& unit : gameConfig->units) {
        if (unit.buildingtype != buildingType) continue;
        if (std::ranges::count(nextTiers, unit.unlocklevel) > 0 ||
            (unitTools->IsUnlocked(unit) && !unitTools->HasUnit(unit)))
            units.push_back(&unit);
    }
    return units;
}

std::vector<const OperationsData*> ProgressionOpRules::FindCandidateRows(
    BuildingType buildingType) const {
    std::vector<const UnitsData*> owned;
    for (const auto& unit : hub->GetSaveGame()->units)
        if (const UnitsData* data = gameConfig->FindUnitDataById(unit->dataId))
            owned.push_back(data);

    const std::vector<const UnitsData*> inReach = FindUnitsInReach(buildingType);
    std::vector<const OperationsData*> rows;
    for (const OperationsData& row : gameConfig->operations) {
        const auto completesTeam = [&](const UnitsData* unit) {
            // Without this check, a row that the owned units already solve would match whichever
            // unit is tried.
            if (std::ranges::count(row.unitsnames, unit->unitname) == 0) return false;
            // A fresh copy per trial, so that tried units do not add up and the row must be
            // solvable with just one more.
            std::vector<const UnitsData*> team = owned;
            team.push_back(unit);
            return OperationAssignments::IsAllRequiredUnits(row, team, false);
        };
        if (std::ranges::any_of(inReach, completesTeam)) rows.push_back(&row);
    }
    return rows;
}

std::optional<ProgressionOpRules::Choice> ProgressionOpRules::FindPossibleOp(
    const OperationsData* previous) const {
    const UnitsData* previousUnit = FindProgressionUnit(previous);
    // Compares addresses, and so relies on `FindUnitData` returning the same pointer for the same
    // unit.
    const auto callsForAnotherUnit = [&](const OperationsData* row) {
        if (!previousUnit) return true;
        const UnitsData* unit = FindProgressionUnit(row);
        return unit && unit != previousUnit;
    };

    for (const BuildingType type : FindBuildingPriority(previous)) {
        // Shuffling before a stable sort leaves the order random among rows of equal size.
        auto rows = CommonExtensions::Shuffle(FindCandidateRows(type));
        std::ranges::stable_sort(rows, std::greater{}, UnitCount);
        const auto row = std::ranges::find_if(rows, callsForAnotherUnit);
        if (row == rows.end()) continue;
        // The rows run from large to small, so this is the largest that fits. If even it is too
        // small, the search ends without trying further types.
        if (UnitCount(*row) >= MinRequiredUnits) return Choice{*row, type};
        Log::Error("Not spawning prog ops with less than {} units.", MinRequiredUnits);
        break;
    }
    return std::nullopt;
}

// Must run while the player still lacks the unit, or no reward is set.
void ProgressionOpRules::ComputeReward(PlayerOperation& op) const {
    const UnitsData* unit = FindProgressionUnit(op.GetData());
    if (!unit)
        return Log::Error("Failed to compute prog op reward because progressionUnitData is null.");

    std::int64_t investment =
        unitTools->GetNewUnitCosts(*unit, op.playArea).value_or(Costs{}).Coins();
    int level = 0;
    if (buildingTools->HasBuilding(unit->buildingtype)) {
        std::shared_ptr<PlayerBuilding> building;
        level = buildingUpgradeTools->GetMaxBuildingLevel(unit->buildingtype, &building);
        // If the next level unlocks the unit, its upgrade is part of the investment, and the
        // tickets below go by the level reached afterwards. Without a building the level stays 0.
        if (buildingUpgradeTools->GetBuildingUnlockLevel(level + 1) == unit->unlocklevel) {
            investment +=
                buildingUpgradeTools->GetBuildingUpgradeCosts(building.get(), level).Coins();
            ++level;
        }
    } else {
        investment += buildingTools->GetNextBuildingCosts(unit->buildingtype, op.playArea).Coins();
    }

    // An investment of 1230 coins gives about 62 at the default share, rounded up to 70; three
    // required vehicles add 30, for 100 in all.
    const double share = gameSettings->GetDouble("progressionOpCoinsCompensationModifier", 0.05);
    const double compensation = Math::Round(share * static_cast<double>(investment));
    const std::int64_t coinsPerUnit = gameSettings->GetInt("progressionOpCoinsPerUnit", 10);
    op.coinReward = RoundUpToTen(Math::Truncate<std::int64_t>(compensation)) +
                    coinsPerUnit * op.RequiredVehiclesCount();

    op.bonusTicketsReward = {};
    using enum CurrencyType;
    // The setting's name contains the level, and a missing setting counts as 0 tickets.
    for (const CurrencyType ticket : {T1, T2, T3, T4})
        op.bonusTicketsReward[ticket] = gameSettings->GetInt(
            fmt::format("progressionOpUpgrade{}Reward{}", level, ticket), 0, false);
}

}  // namespace vusk
