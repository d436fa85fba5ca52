#pragma once

#include <optional>

#include "map/geocoding/VuskLocationFeatures.h"
#include "platform/engine/Inject.h"

namespace vusk {

class BuildingTools;
class GameConfig;
class GameController;
class GridController;
class IGameSettings;
class PlayAreasController;
class ShopController;
struct UnplacedPurchase;
enum class BuildingType;

/// Decides whether a building may stand on the road point that was found for the player's tap.
class BuildingSiteRules {
public:
    /// In the order in which they are checked.
    enum class Refusal {
        SameTypeNearby,
        InvalidTerritory,
        TooFarFromRoad,
        BuildingNearby,
        Undiscovered,
        AreaFull
    };

    struct Verdict {
        std::optional<Refusal> refusal;
        /// The area to which the building would belong.
        int playArea = 0;
    };

    Verdict Check(const UnplacedPurchase& purchase, BuildingType type, Vector2d tapped,
                  Vector2d site, const std::optional<VuskLocationFeatures>& features) const;

    /// Whether a road point still is what the player meant. It holds for new areas too.
    static bool IsCloseEnough(Vector2d tapped, Vector2d roadPoint);

private:
    bool IsSameTypeNearby(Vector2d site, BuildingType type) const;
    bool IsValidTerritory(const std::optional<VuskLocationFeatures>& features) const;
    bool IsBuildingNearby(Vector2d site) const;
    bool BelongsIn(const UnplacedPurchase& purchase, int playArea) const;

    Inject<BuildingTools> buildingTools;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<IGameSettings> gameSettings;
    Inject<PlayAreasController> playAreasController;
    Inject<ShopController> shopController;
};

}  // namespace vusk
