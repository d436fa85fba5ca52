/*
 * Fills the profile's page with a small card for each unit type, and opens the carousel when an
 * unlocked one is tapped. `Awake` creates the cards once, all locked, and files them under the
 * address of their row in the config. `UpdateUI` finds them again by that address and unlocks the
 * types that the viewed player owns. A tap on a locked card of one's own leads to the shop.
 */
#include "screens/managers/cards/VehicleFleet.h"

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopView.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Stage.h"
#include "progression/leagues/PlayerInfo.h"
#include "screens/main/MainView.h"
#include "screens/managers/UnitTypeOrder.h"
#include "screens/managers/cards/FleetCard.h"
#include "screens/managers/cards/VehicleFleetCarousel.h"
#include "world/units/UnitTools.h"

namespace vusk {

void VehicleFleet::Awake() {
    ProfileSubView::Awake();
    carousel->SetActive(false);
    std::vector<std::string> unitNames;
    for (const UnitsData* type : UnitTypesByService()) {
        auto* card = Stage::Create<FleetCardSmall>(*cardTemplate, *transformContentCardsSmall);
        if (!card) continue;
        card->SetUnitName(type->unitname);
        card->SetIsLocked(true);
        card->OnClick.Subscribe(this, &VehicleFleet::OnCardClick);
        fleetCardsSmall[type] = card;
        // Reached only when the card was created, so the carousel gets the same types as the grid,
        // in the same order.
        unitNames.push_back(type->unitname);
    }
    carousel->SetUnitNamesList(std::move(unitNames));
}

void VehicleFleet::OnDisable() {
    // Closes the carousel along with the page, so that it is not still open when the page comes
    // back.
    carousel->SetActive(false);
}

void VehicleFleet::UpdateUI() {
    // The walk follows the table and not the cards, because another player's levels are found by
    // position in the table. The index therefore moves on even for a type without a card.
    std::size_t tableIndex = 0;
    for (const UnitsData& type : gameConfig->units) {
        if (const auto card = fleetCardsSmall.find(&type); card != fleetCardsSmall.end())
            card->second->SetIsLocked(!IsOwned(type, tableIndex));
        ++tableIndex;
    }
}

bool VehicleFleet::IsOwned(const UnitsData& type, std::size_t tableIndex) const {
    if (!IsViewingOtherProfile()) return unitTools->HasUnit(type);
    // Missing data, a list that ends before this type and a negative level all count as not owned.
    // With levels {0, -1}, index 0 is owned, while 1 and 2 are not.
    const auto& published = GetPlayerInfo()->customData;
    return published && tableIndex < published->unitLevels.size() &&
           published->unitLevels[tableIndex] >= 0;
}

void VehicleFleet::OnCardClick(FleetCardSmall& card) {
    // Comes before the check for the lock, so the locked cards of another player do not lead to
    // the shop either.
    if (IsViewingOtherProfile())
        return Log::Info("Currently not allowed to watch other player details.");
    Log::Info("OnCardClick: {}", card.UnitName());
    if (card.IsLocked()) return GoToShop(card.UnitName());
    carousel->Show();
    carousel->SetPlayerInfo(GetPlayerInfo());
    carousel->SetSelectedUnitName(card.UnitName());
}

void VehicleFleet::GoToShop(const std::string& unitName) {
    constexpr int FramesUntilTabIsOpen = 2;
    MainView* mainView = gameController->GetMainView();
    mainView->OpenShop(ShopItemCategory::Units, HowShopWasEntered::LockedVehicleFleetCardClick);
    const UnitTypeConfig* look = gameConfig->unitsConfig.FindClassConfig(unitName);
    // The shop is open by now; without a config for the unit it just does not scroll.
    if (!look) return;
    // Scrolling waits until the units tab has had its frames to open. The callback holds the type
    // by value and nothing of this page, which the shop replaces on screen.
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner,
                                            Guard(mainView,
                                                  [mainView, type = look->buildingType] {
                                                      mainView->GetShopView()->ScrollUnitsTo(type);
                                                  }),
                                            FramesUntilTabIsOpen);
}

}  // namespace vusk

#include "moc_VehicleFleet.cpp"
