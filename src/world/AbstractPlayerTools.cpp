/*
 * Subscribes to the loading of the save game before the subclass hook runs, and offers subclasses
 * shared checks.
 */
#include "world/AbstractPlayerTools.h"

#include <limits>

#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {

void AbstractPlayerTools::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &AbstractPlayerTools::OnSaveGameLoaded);
    OnInitialize();
}

bool AbstractPlayerTools::IsSameArea(int a, int b) const {
    return playAreasController->IsSamePlayArea(a, b);
}

// The config switch wins even without a save game; without one, the duration is the largest int.
// Empty means no override.
std::optional<int> AbstractPlayerTools::DurationOverride() const {
    if (gameConfig->disableBuildDuration) return 0;
    if (!saveGame) return std::numeric_limits<int>::max();
    return std::nullopt;
}

}  // namespace vusk
