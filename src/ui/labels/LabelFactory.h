#pragma once

#include "platform/engine/Behaviour.h"

namespace vusk {

class SceneObject;

/// Makes the labels of map objects.
/// Placeholder: there is none in the scene yet.
class LabelFactory : public Behaviour {
public:
    void SetToForeground(SceneObject& /*sceneObject*/, bool /*value*/) {}
};

}  // namespace vusk
