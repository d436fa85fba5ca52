#pragma once

#include "platform/engine/Behaviour.h"

namespace vusk {

class AbstractVuskLabel;
class SceneObject;
struct PlayerOperation;

/// Makes the labels of map objects.
/// Placeholder: there is none in the scene yet.
class LabelFactory : public Behaviour {
public:
    AbstractVuskLabel* Create(const std::shared_ptr<PlayerOperation>& /*op*/) { return nullptr; }
    void SetToForeground(SceneObject& /*sceneObject*/, bool /*value*/) {}
};

}  // namespace vusk
