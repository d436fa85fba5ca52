#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class SceneBuilding;
class SceneHotspot;
class SceneOperation;
class ScenePOI;
class SceneUnit;
struct UnplacedPurchase;

/// What the player has selected on the map screen. Those who write it keep it consistent; a map
/// object that is destroyed reads as no selection.
struct VuskSelection {
    static VuskSelection& Current() { return PerGame<VuskSelection>(); }

    Handle<SceneUnit> selectedUnit;
    Handle<SceneOperation> selectedOperation;
    Handle<SceneBuilding> selectedBuilding;
    Handle<SceneHotspot> selectedHotspot;
    Handle<ScenePOI> selectedPOI;
    /// The bought building or unit that is being placed.
    std::shared_ptr<UnplacedPurchase> spawnPurchase;
    /// The slot chosen in an operation's briefing.
    std::optional<int> selectedBriefingUnitIndex;
};

}  // namespace vusk
