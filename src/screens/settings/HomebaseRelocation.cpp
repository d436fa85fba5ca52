/*
 * Runs a relocation as a chain of callbacks: Request checks the state and asks the player,
 * RequestLocations has the places collected, and Relocate writes the result. The sorted area
 * numbers are copied from step to step, and the place at index i belongs to the number at index i.
 * The save game's area list is not cleared until Relocate has checked its input, so a refusal or a
 * failed request leaves it alone.
 */
#include "screens/settings/HomebaseRelocation.h"

#include <algorithm>

#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "map/areas/PlayAreasController.h"
#include "map/geocoding/VuskLocationFeatures.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "screens/popups/PopupConfirmRelocateHomebase.h"
#include "state/SaveGame.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/UnplacedPurchase.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

void HomebaseRelocation::Request() {
    if (!gameController->GetSaveGame()) return Log::Error("saveGame == null. Cannot relocate!");
    std::vector<int> areas = playAreasController->FindInventoryPlayAreas();
    if (areas.empty()) return Log::Error("inventoryPlayAreas.Count == 0. Cannot relocate!");
    // Compares only the counts, not the numbers: 3 inventory areas against 2 merged ones stop the
    // relocation here, before the player is asked.
    if (std::ssize(areas) != playAreasController->MergedPlayAreasCount())
        return Log::Error(
            "Mismatch between inventory items play areas and play areas controller. Cannot "
            "relocate!");

    // The order decides which place goes to which area: with areas 7, 2 and 5 the first place goes
    // to 2, which Relocate also focuses on at the end.
    std::ranges::sort(areas);
    if (auto* popup = popupHelper->ShowConfirmRelocateHomebase())
        popup->SetCallback(Guard(this, [this, areas](bool isConfirmed) {
            if (isConfirmed) RequestLocations(areas);
        }));
}

void HomebaseRelocation::RequestLocations(const std::vector<int>& areas) {
    playAreasController->RequestPlayAreaLocation(
        static_cast<int>(areas.size()), true,
        Guard(this, [this, areas](const Locations& locations) { Relocate(areas, locations); }),
        [] { Log::Error("RequestPlayAreaLocation failed. Failed to relocate areas."); });
}

void HomebaseRelocation::Relocate(const std::vector<int>& areas, const Locations& locations) {
    // Tested before anything is changed, because the loop below indexes both lists with the same
    // i.
    if (locations.size() != areas.size())
        return Log::Error("inventoryPlayAreas.Count != coords.Count. Failed to relocate areas.");

    // The player has been choosing places since Request ran, so the save game is fetched and
    // tested again.
    const auto loaded = gameController->GetSaveGame();
    if (!loaded) return Log::Error("saveGame == null. Failed to relocate areas.");
    SaveGame& saveGame = *loaded;
    // Both loops run while saveGame.areas is still filled; after the clear below, the old areas
    // could no longer be looked up there.
    for (const auto& building : saveGame.buildings)
        building->playArea = playAreasController->GetSanitizedPlayArea(building->playArea);
    for (const auto& purchase : saveGame.unplacedPurchases)
        purchase->playArea = playAreasController->GetSanitizedPlayArea(purchase->playArea);
    saveGame.areas.clear();

    for (std::size_t i = 0; i < areas.size(); ++i) {
        playAreasController->AddNewArea(areas[i], locations[i].Coords());
        PlaceFirstBuilding(areas[i], locations[i]);
    }
    playAreasController->Focus(areas.front());
    gameController->GetMainView()->ChangeToNormal();
    Log::Info("Successfully relocated areas.");
}

void HomebaseRelocation::PlaceFirstBuilding(int area, const VuskLocationWithFeatures& place) {
    // The order of this list matters, as its first entry is taken for the purchase that the shop
    // would hand over.
    const auto purchases = shopController->FindUnplacedPurchases(area);
    const auto building = std::ranges::find_if(purchases, [area](const auto& purchase) {
        return purchase->itemCategory == ShopItemCategory::Buildings && purchase->playArea == area;
    });
    if (building == purchases.end()) return;  // Its last building was sold.

    MainView& mainView = *gameController->GetMainView();
    // The shop hands over the newest purchase, whatever that is.
    if (building == purchases.begin()) shopController->RequestPlacePurchase(area);
    else mainView.RequestSpawnBuilding(*building);
    // The spawn must have been requested first, as this call is given a place but no purchase.
    mainView.PlaceNewBuildingInternal(place.Coords(), area, place.location, place.features);
}

}  // namespace vusk
