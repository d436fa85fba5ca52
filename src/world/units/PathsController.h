#pragma once

#include <memory>
#include <vector>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class ISaveGameManager;
class UnitTools;
struct PathsAndPatrols;
struct PlayerPaths;
struct PlayerUnit;

/// `Normal` is the route that a unit is driving, `Patrol` the one it comes back to.
enum class PathType { Normal, Patrol };

/// The only reader and writer of the units' routes, which are saved beside the save game.
class PathsController : public Owner {
public:
    PathsController();
    void Initialize();

    /// Empty for a unit without one. The reference is good until a route is added or removed.
    const std::vector<Vector2d>& Get(const PlayerUnit* playerUnit, PathType pathType) const;
    void Set(const PlayerUnit* playerUnit, PathType pathType, std::vector<Vector2d> pathPoints);

private:
    void OnPathsLoaded(const std::shared_ptr<PathsAndPatrols>& loaded);
    void OnAfterUnitRemoved(const std::shared_ptr<PlayerUnit>& playerUnit);
    /// None for a type that has no table.
    PlayerPaths* GetPaths(PathType pathType) const;

    Inject<ISaveGameManager> saveGameManager;
    Inject<UnitTools> unitTools;

    std::shared_ptr<PathsAndPatrols> pathsAndPatrols;
    const std::vector<Vector2d> noPath;
};

}  // namespace vusk
