#pragma once

#include <optional>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "world/operations/SpawnRequirement.h"

namespace vusk {

class GridController;
class IGameSettings;
class ISaveGameManager;
struct PlayerHotspot;

/// The side of `OperationsController` that finds a free spot for a new operation.
class OperationPlacement {
public:
    /// Around the hotspot, or anywhere in the area for null. When no try keeps its distance, the
    /// first is the answer all the same.
    Vector2d FindSpawnPositionForGenericOp(const PlayerHotspot* hotspot, int playArea,
                                           SpawnRequirement spawnRequirement) const;
    /// Whether it keeps clear of all operations, buildings and hotspots.
    bool MeetsPreSpawnDistanceChecks(Vector2d spawnCoords) const;
    bool IsClearOfOperations(Vector2d coords) const;
    bool IsClearOfHotspots(Vector2d coords) const;
    /// The first hotspot that an operation at this place would belong to, or null.
    const PlayerHotspot* FindHotspotInRange(Vector2d coords) const;

private:
    float MaxDistanceToHotspots() const;
    std::optional<Vector2d> FindReferencePoint(SpawnRequirement spawnRequirement) const;

    Inject<GridController> gridController;
    Inject<IGameSettings> gameSettings;
    Inject<ISaveGameManager> saveGameManager;
};

}  // namespace vusk
