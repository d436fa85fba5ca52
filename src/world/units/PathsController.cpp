/*
 * Keeps two tables of routes, one for current drives and one for patrols, both keyed by the unit's
 * GUID. Loading swaps both tables at once, and removing a unit drops its entry from each. Misuse
 * such as a null unit is logged and otherwise ignored.
 */
#include "world/units/PathsController.h"

#include "platform/base/Log.h"
#include "state/records/PlayerUnit.h"
#include "state/saving/ISaveGameManager.h"
#include "state/saving/PathsAndPatrols.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

void RemovePath(PlayerPaths* table, const PlayerUnit* playerUnit) {
    if (!table) return Log::Error("Cannot remove path because paths is null.");
    if (!playerUnit || playerUnit->guid.empty())
        return Log::Error("Cannot remove path because unit guid is null or empty.");
    table->paths.erase(playerUnit->guid);
}

}  // namespace

// Starts with empty tables, since GetPaths uses the pointer unchecked and may be called before
// anything is loaded.
PathsController::PathsController() : pathsAndPatrols(std::make_shared<PathsAndPatrols>()) {}

void PathsController::Initialize() {
    saveGameManager->OnPathsLoaded.Subscribe(this, &PathsController::OnPathsLoaded);
    unitTools->OnAfterUnitRemoved.Subscribe(this, &PathsController::OnAfterUnitRemoved);
}

void PathsController::OnPathsLoaded(const std::shared_ptr<PathsAndPatrols>& loaded) {
    // Never left null, for the same reason. A reference from an earlier Get must not be kept
    // across this swap.
    pathsAndPatrols = loaded ? loaded : std::make_shared<PathsAndPatrols>();
}

const std::vector<Vector2d>& PathsController::Get(const PlayerUnit* playerUnit,
                                                  PathType pathType) const {
    if (!playerUnit) {
        Log::Error("PlayerUnit == null. Cannot get path");
        return noPath;
    }
    const PlayerPaths* table = GetPaths(pathType);
    // A lookup adds no entry. A miss returns the member `noPath`, so the reference outlives the
    // call.
    const auto* path = table ? table->paths.Find(playerUnit->guid) : nullptr;
    return path ? *path : noPath;
}

void PathsController::Set(const PlayerUnit* playerUnit, PathType pathType,
                          std::vector<Vector2d> pathPoints) {
    if (!playerUnit) return Log::Error("PlayerUnit == null. Cannot set path");
    // Replaces the unit's route, or adds one if it had none.
    if (PlayerPaths* table = GetPaths(pathType))
        table->paths[playerUnit->guid] = std::move(pathPoints);
}

PlayerPaths* PathsController::GetPaths(PathType pathType) const {
    switch (pathType) {
    case PathType::Normal: return &pathsAndPatrols->paths;
    case PathType::Patrol: return &pathsAndPatrols->patrols;
    }
    // Reached only by a value outside the enumeration; Get, Set and RemovePath all accept the
    // null.
    Log::Error("Not implemented");
    return nullptr;
}

// Clears both tables, or a route of the removed unit would stay behind in the saved data.
void PathsController::OnAfterUnitRemoved(const std::shared_ptr<PlayerUnit>& playerUnit) {
    RemovePath(GetPaths(PathType::Normal), playerUnit.get());
    RemovePath(GetPaths(PathType::Patrol), playerUnit.get());
}

}  // namespace vusk
