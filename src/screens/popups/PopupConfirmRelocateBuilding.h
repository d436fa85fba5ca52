#pragma once

#include "platform/engine/Event.h"
#include "state/economy/Costs.h"

namespace vusk {

class SceneBuilding;

/// Asks before a building is moved, and takes the price.
/// Placeholder: it is no popup yet.
class PopupConfirmRelocateBuilding {
public:
    void SetSceneBuilding(SceneBuilding* /*value*/) {}
    void SetCosts(const Costs& /*value*/) {}

    Event<SceneBuilding&> OnConfirm;
};

}  // namespace vusk
