#pragma once

#include "platform/engine/Behaviour.h"

namespace vusk {

class AbstractVuskLabel;
class AbstractVuskLabel;
class PatrolLabel;
class SceneObject;
class UnitLabel;
struct PlayerBuilding;
struct PlayerGift;
struct PlayerHotspot;
struct PlayerPatrol;
struct PlayerPOI;
struct PlayerRoamer;
struct PlayerUnit;
struct PlayerOperation;

/// Makes the labels of map objects.
/// Placeholder: there is none in the scene yet.
class LabelFactory : public Behaviour {
public:
    AbstractVuskLabel* Create(const std::shared_ptr<PlayerBuilding>& /*record*/) { return nullptr; }
    UnitLabel* Create(const std::shared_ptr<PlayerUnit>& /*record*/) { return nullptr; }
    PatrolLabel* Create(const std::shared_ptr<PlayerPatrol>& /*record*/) { return nullptr; }
    AbstractVuskLabel* Create(const std::shared_ptr<PlayerOperation>& /*op*/) { return nullptr; }
    AbstractVuskLabel* Create(const std::shared_ptr<PlayerHotspot>& /*record*/) { return nullptr; }
    AbstractVuskLabel* Create(const std::shared_ptr<PlayerGift>& /*record*/) { return nullptr; }
    AbstractVuskLabel* Create(const std::shared_ptr<PlayerRoamer>& /*record*/) { return nullptr; }
    AbstractVuskLabel* Create(const std::shared_ptr<PlayerPOI>& /*poi*/) { return nullptr; }
    void SetToForeground(SceneObject& /*sceneObject*/, bool /*value*/) {}
};

}  // namespace vusk
