#include "world/units/PathsController.h"

#include "platform/base/Log.h"
#include "state/records/PlayerUnit.h"
#include "state/saving/ISaveGameManager.h"
#include "state/saving/PathsAndPatrols.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

void RemovePath(PlayerPaths& table, const PlayerUnit* playerUnit) {
    if (!playerUnit || playerUnit->guid.empty())
        return Log::Error("Cannot remove path because unit guid is null or empty.");
    table.paths.erase(playerUnit->guid);
}

}  // namespace

PathsController::PathsController() : pathsAndPatrols(std::make_shared<PathsAndPatrols>()) {}

void PathsController::Initialize() {
    saveGameManager->OnPathsLoaded.Subscribe(this, &PathsController::OnPathsLoaded);
    unitTools->OnAfterUnitRemoved.Subscribe(this, &PathsController::OnAfterUnitRemoved);
}

void PathsController::OnPathsLoaded(const std::shared_ptr<PathsAndPatrols>& loaded) {
    pathsAndPatrols = loaded ? loaded : std::make_shared<PathsAndPatrols>();
}

const std::vector<Vector2d>& PathsController::Get(const PlayerUnit* playerUnit,
                                                  PathType pathType) const {
    if (!playerUnit) {
        Log::Error("PlayerUnit == null. Cannot get path");
        return noPath;
    }
    const auto* path = GetPaths(pathType).paths.Find(playerUnit->guid);
    return path ? *path : noPath;
}

void PathsController::Set(const PlayerUnit* playerUnit, PathType pathType,
                          std::vector<Vector2d> pathPoints) {
    if (!playerUnit) return Log::Error("PlayerUnit == null. Cannot set path");
    GetPaths(pathType).paths[playerUnit->guid] = std::move(pathPoints);
}

PlayerPaths& PathsController::GetPaths(PathType pathType) const {
    return pathType == PathType::Normal ? pathsAndPatrols->paths : pathsAndPatrols->patrols;
}

void PathsController::OnAfterUnitRemoved(const std::shared_ptr<PlayerUnit>& playerUnit) {
    RemovePath(pathsAndPatrols->paths, playerUnit.get());
    RemovePath(pathsAndPatrols->patrols, playerUnit.get());
}

}  // namespace vusk
