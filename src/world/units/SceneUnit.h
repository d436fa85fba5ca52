#pragma once

#include <memory>

#include "map/geo/ICoords.h"
#include "platform/engine/Behaviour.h"
#include "state/records/PlayerUnit.h"

namespace vusk {

/// Placeholder: it only holds its record, and neither moves nor has a label yet.
class SceneUnit : public Behaviour, public ICoords {
public:
    Vector2d Coords() const override { return playerUnit->coords; }

    std::shared_ptr<PlayerUnit> playerUnit;
};

}  // namespace vusk
