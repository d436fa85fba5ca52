/*
 * Links units to operations and answers who is assigned, who could help and whether a crew is
 * complete. The link is a guid stored on the unit, so each question about an operation's crew is a
 * scan over the saved units. Requirements are lists of unit names in the operation's row, where a
 * repeated name asks for that many units. Lookups by guid go through a cache of list positions
 * that is checked on each use.
 */
#include "world/operations/OperationAssignments.h"

#include <unordered_set>

#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/operations/SceneOperation.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

auto InState(PlayerUnitState state) {
    // The state is captured by value, since the lambda is used after this function has returned.
    return [state](const PlayerUnit& unit) { return unit.state == state; };
}

}  // namespace

void OperationAssignments::Assign(SceneOperation& selectedOperation, SceneUnit& selectedUnit) {
    // The guid is written before the move starts, so the unit already counts as assigned to the
    // operation when MoveTo runs.
    selectedUnit.playerUnit->assignedOperationGuid = selectedOperation.playerOperation->guid;
    selectedUnit.MoveTo(selectedOperation);
}

void OperationAssignments::Unassign(SceneUnit& sceneUnit) {
    Unassign(*sceneUnit.playerUnit);
}

void OperationAssignments::Unassign(PlayerUnit& playerUnit) {
    playerUnit.assignedOperationGuid = "";
    // The briefing choice is cleared together with the link, so it is not carried over to the next
    // operation.
    playerUnit.preferredBriefingUnitIndex.reset();
}

OperationAssignments::PlayerUnits OperationAssignments::FindAssignedUnits(
    const PlayerOperation& op, const std::function<bool(const PlayerUnit&)>& filter) const {
    PlayerUnits assigned;
    // An empty filter lets every assigned unit through, whatever its state.
    for (const auto& unit : saveGameManager->GetSaveGame()->units)
        if (unit->assignedOperationGuid == op.guid && (!filter || filter(*unit)))
            assigned.push_back(unit);
    return assigned;
}

OperationAssignments::PlayerUnits OperationAssignments::FindAssignedIdleUnits(
    const PlayerOperation& op) const {
    return FindAssignedUnits(op, InState(PlayerUnitState::IdleAtBuilding));
}

OperationAssignments::PlayerUnits OperationAssignments::FindAssignedWorkingUnits(
    const PlayerOperation& op) const {
    return FindAssignedUnits(op, InState(PlayerUnitState::Work));
}

OperationAssignments::PlayerUnits OperationAssignments::FindAssignedWorkingOrWaitingUnits(
    const PlayerOperation& op) const {
    return FindAssignedUnits(op, [](const PlayerUnit& unit) {
        return unit.state == PlayerUnitState::Work ||
               unit.state == PlayerUnitState::WorkFinishedWait;
    });
}

OperationAssignments::PlayerUnits OperationAssignments::FindAssignedMoveToUnits(
    const PlayerOperation& op) const {
    return FindAssignedUnits(op, InState(PlayerUnitState::MoveToOp));
}

OperationAssignments::PlayerUnits OperationAssignments::FindUnitsInPlayArea(int playArea) const {
    const auto saveGame = saveGameManager->GetSaveGame();
    if (!saveGame) return {};

    // A unit's area is that of its home building, so the homes in the area are collected first and
    // the units matched against them. The set holds views into the buildings' guids and must not
    // outlive those strings.
    std::unordered_set<std::string_view> homes;
    for (const auto& building : saveGame->buildings)
        if (playAreasController->IsSamePlayArea(building->playArea, playArea))
            homes.insert(building->guid);

    PlayerUnits units;
    for (const auto& unit : saveGame->units)
        if (homes.contains(unit->playerBuildingGuid) && unit->IsBuilt()) units.push_back(unit);
    return units;
}

bool OperationAssignments::IsAllRequiredUnits(const PlayerOperation& playerOperation,
                                              const PlayerUnits& playerUnits, bool isExactMatch) {
    const OperationsData* row = playerOperation.GetData();
    if (!row) return false;
    std::vector<const UnitsData*> unitsData;
    unitsData.reserve(playerUnits.size());
    // The list keeps its length even where a unit has no row. Such a null entry counts towards the
    // size tests but can never match a name.
    for (const auto& unit : playerUnits) unitsData.push_back(unit->GetData());
    return IsAllRequiredUnits(*row, unitsData, isExactMatch);
}

bool OperationAssignments::IsAllRequiredUnits(const OperationsData& operationData,
                                              const std::vector<const UnitsData*>& unitsData,
                                              bool isExactMatch) {
    const std::vector<std::string>& required = operationData.unitsnames;
    if (unitsData.size() < required.size()) return false;
    if (isExactMatch && unitsData.size() != required.size()) return false;
    // Names are compared by count, not just by presence. If A, A and B are required, A, B and B
    // fail because there is one A for two; A, A, B and C pass, unless an exact match is asked for.
    // With equal sizes, passing means the same names in the same numbers. An empty requirement
    // passes, but an exact match then allows no units.
    return std::ranges::all_of(required, [&](const std::string& name) {
        const auto isNamed = [&](const UnitsData* unit) { return unit && unit->unitname == name; };
        return std::ranges::count_if(unitsData, isNamed) >= std::ranges::count(required, name);
    });
}

bool OperationAssignments::CanSolveOperation(const PlayerUnit* unit, const PlayerOperation* op,
                                             bool includeFinishedOps) const {
    if (!unit || !op) return false;
    if (op->state == PlayerOperationState::Finished && !includeFinishedOps) return false;
    // A tutorial operation accepts any unit, so this comes before the tests for home area and unit
    // name.
    if (op->isTutorialOp) return true;

    const auto& buildings = saveGameManager->GetSaveGame()->buildings;
    // A unit whose home building is not in the save game can't solve the operation, as its play
    // area is unknown.
    const auto home = std::ranges::find(buildings, unit->playerBuildingGuid, &PlayerBuilding::guid);
    if (home == buildings.end() ||
        !playAreasController->IsSamePlayArea((*home)->playArea, op->playArea))
        return false;
    const OperationsData* row = op->GetData();
    // One matching name is enough. Whether that place in the crew is already filled is not
    // considered here.
    return row && std::ranges::count(row->unitsnames, unit->Unitname()) > 0;
}

bool OperationAssignments::IsBuildingTypeRequired(const PlayerOperation& op,
                                                  BuildingType buildingType) const {
    const OperationsData* row = op.GetData();
    return row && std::ranges::any_of(row->unitsnames, [&](const std::string& name) {
               return gameConfig->GetBuildingTypeFrom(name) == buildingType;
           });
}

// The result points into a record owned by the save game, so it must not be kept beyond the
// removal of that operation.
PlayerOperation* OperationAssignments::FindOperation(const std::string& guid) const {
    const auto saveGame = saveGameManager->GetSaveGame();
    if (!saveGame || guid.empty()) return nullptr;
    const auto& operations = saveGame->operations;

    if (const auto known = lastPositions.find(guid); known != lastPositions.end()) {
        const std::size_t position = known->second;
        // A cached position is only a hint, because the list may have shrunk or shifted since. The
        // guid at that position decides, so an outdated entry leads to the search below and not to
        // a wrong operation.
        if (position < operations.size() && operations[position]->guid == guid)
            return operations[position].get();
    }

    const auto found = std::ranges::find(operations, guid, &PlayerOperation::guid);
    // An unknown guid leaves the cache as it is and costs a full search each time.
    if (found == operations.end()) return nullptr;
    // One operation has moved or is new, so others are likely to be as well.
    lastPositions.clear();
    // For example, with a, b and c cached at 0, 1 and 2, removing a puts c at 1. A lookup of b
    // then misses, finds it at 0 and stores b at 0 and c at 1. If a guid occurs twice, emplace
    // keeps the first position, the same one the search finds.
    for (std::size_t position = 0; position < operations.size(); ++position)
        lastPositions.emplace(operations[position]->guid, position);
    return found->get();
}

}  // namespace vusk
