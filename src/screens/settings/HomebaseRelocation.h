#pragma once

#include <vector>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class GameController;
class PlayAreasController;
class PopupHelper;
class ShopController;

struct VuskLocationWithFeatures;

/// Moves all of the player's areas: it asks, has the map screen collect a place for each, and then
/// founds each area anew with one of its buildings. The others wait in the inventory.
class HomebaseRelocation : public Owner {
public:
    void Request();

private:
    using Locations = std::vector<VuskLocationWithFeatures>;

    void RequestLocations(const std::vector<int>& areas);
    void Relocate(const std::vector<int>& areas, const Locations& locations);
    void PlaceFirstBuilding(int area, const VuskLocationWithFeatures& place);

    Inject<GameController> gameController;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupHelper> popupHelper;
    Inject<ShopController> shopController;
};

}  // namespace vusk
