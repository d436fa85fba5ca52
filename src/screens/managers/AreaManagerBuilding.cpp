/*
 * Fills the two kinds of building widgets in the manager: one shows the counts and parking lots of
 * a single type, the other the price of the next building. Both work out their figures only when
 * they are given an area, so they need a new call after a change.
 */
#include "screens/managers/AreaManagerBuilding.h"

#include <fmt/format.h>

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopItemCategory.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "screens/main/MainView.h"
#include "screens/stats/GearLook.h"
#include "screens/stats/TicketsCostsDisplay.h"
#include "ui/currency/CostDisplay.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "world/buildings/BuildingTools.h"

namespace vusk {

// Has to come before `SetPlayArea`, which looks up the buildings by the type stored here. A change
// of type alone renews the icon but not the counts.
void AreaManagerBuilding::SetBuildingType(BuildingType value) {
    buildingType = value;
    iconBuilding->SetSprite(GearLook::Sprite(value));
}

void AreaManagerBuilding::SetPlayArea(int playArea) {
    const PlayerBuildings buildings = buildingTools->FindBuildings(buildingType, playArea);
    const ParkingLots lots = buildingTools->FreeParkingLots(buildings);
    // Shows the taken lots, not the free ones: 10 lots with 4 free read "6/10".
    textFreeParkingInArea->SetText(fmt::format("{}/{}", lots.total - lots.free, lots.total));
    goNoFreeParking->setVisible(lots.free <= 0);
    textBuildingsInArea->SetText(
        fmt::format("{}/{}", buildings.size(), gameConfig->MaxBuildingsPerTypePerArea()));
}

void AreaManagerBuildingCosts::Awake() {
    buttonBuyNew->AddOnClickListener(this, [this] {
        gameController->GetMainView()->OpenShop(ShopItemCategory::Buildings,
                                                HowShopWasEntered::AreaManagerButtonClick);
    });
}

void AreaManagerBuildingCosts::SetSelectedPlayArea(int playArea) {
    playAreasController->SetCurrentSelectedPlayArea(playArea);
    // Counts the area's buildings without naming a type, against the limit for the whole area; the
    // rows above use the limit per type. At the limit the button is turned off.
    buttonBuyNew->SetActive(std::ssize(buildingTools->FindBuildings(playArea)) <
                            gameConfig->MaxBuildingsPerArea());
    // Every type costs the same.
    const Costs costs = buildingTools->GetNextBuildingCosts(BuildingType::Firestation, playArea);
    // A template may leave out the tickets display, but not the one for coins.
    if (ticketsCostsDisplay) ticketsCostsDisplay->SetCosts(costs);
    coinsCostDisplay->SetAmount(costs.Coins());
}

}  // namespace vusk

#include "moc_AreaManagerBuilding.cpp"
