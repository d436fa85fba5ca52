#pragma once

#include "state/records/PlayerUnit.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

class SceneOperation;

/// The map object of a `PlayerUnit`.
/// Placeholder: it only holds its record yet.
class SceneUnit : public SceneObject {
public:
    explicit SceneUnit(std::shared_ptr<PlayerUnit> record) : playerUnit(std::move(record)) {}

    Vector2d Coords() const override { return playerUnit->coords; }
    void SetCoords(Vector2d value) override { playerUnit->coords = value; }

    void MoveTo(SceneOperation& /*operation*/) {}
    void MoveToBuilding() {}
    void FinishWork(int /*leaveIndex*/) {}
    void ResumeAfterWork() {}

    const std::shared_ptr<PlayerUnit> playerUnit;
    Event<SceneUnit&> OnUnitBackAtBuilding;
};

}  // namespace vusk
