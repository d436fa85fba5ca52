/*
 * Charges the player for shop items and other costs, keeps bought or relocated things as unplaced
 * records in the save game, and renews the daily free bundle. Both purchase paths pack the charge,
 * the success callback and the tracking into one payment function, which may run at once or later
 * from a popup, with a price that can differ from the one asked. A record enters the save game's
 * list first, and is then looked up there by area and handed to the main view. The bundle part is
 * polled by tick and gated by a reset time in the save game.
 */
#include "backend/shop/ShopController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopView.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "progression/hints/UnlockHintsController.h"
#include "screens/main/MainView.h"
#include "screens/popups/PopupConfirmPurchase.h"
#include "screens/popups/PopupPayWithEmeralds.h"
#include "services/tracking/ITracking.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/records/UnplacedPurchase.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"

namespace vusk {

using CommonExtensions::InvokeSafe;

int ShopController::SelectedPlayArea() const {
    return playAreasController->LastValidSelectedPlayArea();
}

// Paying

void ShopController::Purchase(const Costs& costs, const std::string& id, bool isUpgrade,
                              Action onSuccess, Action onGoToShop, ShopItemCategory category,
                              const std::string& itemSprite, Color itemColor) {
    // The exchange stores the current frame even when the call is turned away. A call turned away
    // runs none of its callbacks.
    if (std::exchange(frameCountLastPurchase, Time::Frame()) == Time::Frame())
        return Log::Warning(
            "Multiple purchase calls in the same frame are not allowed. "
            "Only allowing first one to pass.");

    // Captures copies, since a popup may run this long after the arguments are gone. The price is
    // a parameter because the emerald route charges a different mix than `costs`, and tracking
    // must report what was really taken.
    const Payment pay = [this, id, category, onSuccess](const Costs& price) {
        if (!TryConsume(price)) return;
        InvokeSafe(onSuccess);
        TrackPurchase(price, id, category);
    };
    if (!gameController->CanAfford(costs)) {
        const auto goToShop = [this, onGoToShop] {
            GoToEmeralds();
            InvokeSafe(onGoToShop);
        };
        return OfferEmeralds(costs, pay, goToShop, [this] { popupHelper->ShowGenericNotice(); });
    }
    if (!gameController->IsMainTutorialFinished()) return pay(CutToBalances(costs, id));

    auto* popup = popupHelper->ShowConfirmPurchase(false);
    if (!popup) return;
    popup->SetIsUpgrade(isUpgrade);
    popup->SetCosts(costs);
    popup->SetShopItemCategory(category);
    popup->SetSprite(itemSprite);
    popup->SetIconColor(itemColor);
    // Declining runs no callback at all. Confirming still goes through the balance check in
    // `TryConsume`, so `onSuccess` is not certain even then.
    popup->OnResult.Subscribe(this, [pay, costs](bool isConfirmed) {
        if (isConfirmed) pay(costs);
    });
}

// Charges at once when the balance suffices, with no confirm popup. Only a shortfall asks the
// player, through the same emerald popup as `Purchase`, but cancelling it shows no notice here.
void ShopController::PurchaseNonShopItem(const Costs& costs, Action callbackSuccess,
                                         const std::string& trackingCategory,
                                         const std::string& trackingId) {
    const Payment pay = [this, callbackSuccess, trackingCategory, trackingId](const Costs& price) {
        if (!TryConsume(price)) return;
        InvokeSafe(callbackSuccess);
        trackingController->TrackResourceChange(price, trackingCategory, trackingId,
                                                ResourceChange::Negative);
    };
    if (gameController->CanAfford(costs)) return pay(costs);

    const auto goToShop = [this] {
        gameController->GetMainView()->OpenShop(ShopItemCategory::Currencies,
                                                HowShopWasEntered::CannotAffordNewArea);
    };
    OfferEmeralds(costs, pay, goToShop, {});
}

// Replaces the missing part of the costs with emeralds and keeps the rest. With 500 coins due and
// 300 held, `price` starts at 300 coins and `missing` at 200; if those convert to 8 emeralds, the
// player is asked for 8 and pays 300 coins and 8 emeralds.
void ShopController::OfferEmeralds(const Costs& costs, Payment pay, Action goToShop,
                                   Action cancel) {
    Costs price;
    Costs missing;
    gameController->GetUnaffordableCosts(costs, price, missing);
    const std::int64_t emeralds = gameController->ConvertToEmeraldCost(missing);
    Log::Info("Not enough coins/tickets. Additional emeraldCosts: {}", emeralds);
    // Must come before the popup callback is built, which copies `price`. Whether the player holds
    // these emeralds is checked when the payment runs, in `TryConsume`.
    price.Add(CurrencyType::EMeralds, emeralds);

    auto* popup = popupHelper->ShowPayWithEmeralds();
    if (!popup) return;
    popup->SetAmount(emeralds);
    popup->SetUnaffordableCosts(missing);
    popup->SetCallback([pay = std::move(pay), price] { pay(price); }, std::move(goToShop),
                       std::move(cancel));
}

// Returns the costs untouched when nothing is missing, else only the part the balances cover: 100
// coins due with 60 held gives 60. The id serves the log alone.
Costs ShopController::CutToBalances(Costs costs, const std::string& id) const {
    Costs affordable;
    Costs missing;
    gameController->GetUnaffordableCosts(costs, affordable, missing);
    if (missing.Values().empty()) return costs;
    Log::Warning("Insufficient funds for ShopItem {}. Using fallback costs.", id);
    return affordable;
}

// Takes the whole price or nothing. On false the payment stops before its success callback and its
// tracking, so nothing is handed out or reported unpaid.
bool ShopController::TryConsume(const Costs& costs) {
    // The balance may have fallen while a popup was open.
    if (!gameController->CanAfford(costs)) {
        Log::Warning("{} is no longer affordable. Nothing is bought.", costs.ToString());
        return false;
    }
    gameController->Consume(costs);
    return true;
}

void ShopController::TrackPurchase(const Costs& costs, const std::string& id,
                                   ShopItemCategory category) {
    EventData data{{"Id", id}};
    // One entry for each currency paid, keyed by its enumerator's name, so renaming an enumerator
    // changes the key that is tracked.
    for (const auto& [currency, amount] : costs.Values())
        data[std::string(EnumName(currency))] = amount;
    tracking->TrackEvent("PurchaseItem", data);
    trackingController->TrackResourceChange(costs, std::string(EnumName(category)), id,
                                            ResourceChange::Negative);
}

// A shop already in the scene only switches its tab; otherwise the main view opens it on the
// currencies.
void ShopController::GoToEmeralds() const {
    if (auto* shopView = FindInScene<ShopView>()) return shopView->ChangeToEmeraldsTab();
    gameController->GetMainView()->OpenShop(ShopItemCategory::Currencies,
                                            HowShopWasEntered::CannotAffordBuildingUpgrade);
}

// Unplaced purchases

void ShopController::PurchaseBuilding(BuildingType buildingType, int playArea) {
    // Charges nothing itself. The returned pointer is the saved record, so the GUID set on it next
    // is already there when the placement request finds that record by area.
    const auto purchase = AddToInventory(buildingType, InventoryAddReason::Purchase, playArea);
    purchase->guid = BuildingTools::NewGuid();
    RequestPlacePurchase(playArea);
    trackingController->TrackNewBuildingStarted(buildingType, purchase->guid);
}

std::shared_ptr<UnplacedPurchase> ShopController::AddToInventory(BuildingType buildingType,
                                                                 InventoryAddReason addReason,
                                                                 int playArea) {
    // Raised before the record is added, so a listener that searches the unplaced purchases will
    // not find it yet.
    if (addReason == InventoryAddReason::BuildingRelocate) OnBuildingAddedFromRelocate();
    // The building type is saved as its number in text, for example "12" for the value 12, so
    // renumbering the enumerators would change what saved records mean.
    return AddToInventory(ShopItemCategory::Buildings,
                          std::to_string(static_cast<int>(buildingType)), playArea, addReason);
}

std::shared_ptr<UnplacedPurchase> ShopController::AddToInventory(const UnitsData& unitsData,
                                                                 InventoryAddReason addReason,
                                                                 int playArea) {
    return AddToInventory(ShopItemCategory::Units, unitsData.unitname, playArea, addReason);
}

// The save game and the caller share the record, so later changes through the returned pointer
// reach the saved one. Needs a loaded save game, unlike the searches, which find nothing without
// one.
std::shared_ptr<UnplacedPurchase> ShopController::AddToInventory(ShopItemCategory itemCategory,
                                                                 std::string itemId, int playArea,
                                                                 InventoryAddReason addReason) {
    auto purchase = std::make_shared<UnplacedPurchase>();
    purchase->itemCategory = itemCategory;
    purchase->itemId = std::move(itemId);
    purchase->playArea = playArea;
    purchase->addReason = addReason;
    saveGameManager->GetSaveGame()->Add(purchase);
    return purchase;
}

void ShopController::RequestPlacePurchase(int playArea) {
    // Takes whichever record the lookup puts first, not one the caller names; a purchase just
    // added is reached because the newest leads the list.
    const auto purchase = GetUnplacedPurchase(playArea);
    if (!purchase) return Log::Error("No unplaced purchases found in playArea {}", playArea);

    MainView* mainView = gameController->GetMainView();
    switch (purchase->itemCategory) {
    case ShopItemCategory::Units: mainView->RequestSpawnUnit(purchase); break;
    case ShopItemCategory::Buildings: mainView->RequestSpawnBuilding(purchase); break;
    default: Log::Error("Not yet implemented");
    }
    // Raised after the main view has been asked, and not at all when no purchase was found.
    OnRequestPlacePurchase();
}

std::shared_ptr<UnplacedPurchase> ShopController::GetUnplacedPurchase(int playArea) const {
    Purchases purchases = FindUnplacedPurchases(playArea);
    if (purchases.empty()) {
        Log::Error(
            "No unplaced purchases found in playArea {}. "
            "Returning list of purchases without area.",
            playArea);
        // Lets a purchase whose area matches none of the present ones still be placed, here in the
        // area asked for by the lookup.
        purchases = FindPurchasesWithoutArea();
    }
    return purchases.empty() ? nullptr : purchases.front();
}

// Keeps the order of the saved list and copies the pointers, so a caller may remove purchases from
// the save game while going through the result.
ShopController::Purchases ShopController::FindPurchases(
    const std::function<bool(const UnplacedPurchase&)>& matches) const {
    Purchases found;
    if (const auto saveGame = saveGameManager->GetSaveGame())
        for (const auto& purchase : saveGame->unplacedPurchases)
            if (matches(*purchase)) found.push_back(purchase);
    return found;
}

ShopController::Purchases ShopController::FindUnplacedPurchases(int playArea) const {
    return FindPurchases([&](const UnplacedPurchase& purchase) {
        // The areas controller decides what counts as the same area; comparing the numbers
        // directly would miss areas it treats as one.
        return playAreasController->IsSamePlayArea(purchase.playArea, playArea);
    });
}

ShopController::Purchases ShopController::FindPurchasesWithoutArea() const {
    return FindPurchases([&](const UnplacedPurchase& purchase) {
        // A purchase is without an area when its number matches none of the merged areas. If there
        // are no merged areas, every purchase qualifies.
        return std::ranges::none_of(playAreasController->MergedPlayAreas(), [&](int area) {
            return playAreasController->IsSamePlayArea(area, purchase.playArea);
        });
    });
}

// Returns only the unbroken run of relocated units at the front. For relocated units A and B, then
// a bought building, then relocated unit C, it gives A and B. A building still at the front makes
// the result empty.
ShopController::Purchases ShopController::FindUnitsLinkedToRelocatedBuilding(int playArea) const {
    Purchases purchases = FindUnplacedPurchases(playArea);
    const auto firstOther = std::ranges::find_if_not(purchases, [](const auto& purchase) {
        return purchase->itemCategory == ShopItemCategory::Units &&
               purchase->addReason == InventoryAddReason::BuildingRelocate;
    });
    purchases.erase(firstOther, purchases.end());
    return purchases;
}

std::shared_ptr<UnplacedPurchase> ShopController::FindByGuid(const std::string& guid) const {
    const Purchases found =
        FindPurchases([&](const UnplacedPurchase& purchase) { return purchase.guid == guid; });
    return found.empty() ? nullptr : found.front();
}

// Null is logged and ignored, so the result of a search that found nothing can be passed straight
// in.
void ShopController::RemovePurchaseFromList(const std::shared_ptr<UnplacedPurchase>& purchase) {
    if (!purchase)
        return Log::Warning(
            "purchase is null. Not removing from list. May happen during tutorial.");
    saveGameManager->GetSaveGame()->RemovePurchaseFromList(purchase);
}

// Each call replaces the stored id, so `CurrentPageViewId` refers to the latest opening.
std::string ShopController::GeneratePageViewId() {
    return currentPageViewId = Random::NewGuid();
}

// The daily free bundle

void ShopController::FixedTick() {
    // Setting the reset time below closes this gate until that time passes; without it the hint
    // would be added again on every tick. The flag is a plain bool, so days left unclaimed do not
    // add up.
    if (!ShouldShowDailyFreeBundle()) return;
    SaveGame& saveGame = *gameController->GetSaveGame();
    saveGame.hasUnclaimedDailyFreeBundle = true;
    unlockHintsController->AddUnlockHint(UnlockHintMenu::Shop, "Bundles", DailyFreeBundleId);
    saveGame.dailyFreeBundleResetTimeUtc = NextDailyResetUtc();
}

bool ShopController::ShouldShowDailyFreeBundle() const {
    const auto& saveGame = gameController->GetSaveGame();
    if (!saveGame) return false;
    const DateTime reset = saveGame->dailyFreeBundleResetTimeUtc;
    // An unset time counts as due at once. While a tutorial runs or the session is not valid, the
    // bundle stays due and appears on the first tick that passes all checks.
    return (!VuskExtensions::IsSet(reset) || VuskDateTime::UtcNow() > reset) &&
           gameController->IsPlaySessionValid() && gameController->IsMainTutorialFinished() &&
           !tutorialInteractionController->IsAnyTutorialRunning();
}

// Finds the next local reset hour as UTC. With hour 3 at UTC+2, 03:00 local is 01:00 UTC: at 10:00
// local (08:00 UTC) that has passed, so a day is added; at 02:00 local (00:00 UTC) it is kept.
DateTime ShopController::NextDailyResetUtc() const {
    const double localHour = gameSettings->GetDouble("localHourNewDailyChallenges", 3);
    const DateTime localReset = Time::DeviceLocal().Date().AddHours(localHour);
    DateTime reset = (localReset - Time::DeviceUtcOffset()).WithKind(DateTimeKind::Utc);
    // It must lie ahead of both clocks, or the bundle would be due again at once.
    while (reset <= std::max(Time::DeviceUtc(), VuskDateTime::UtcNow())) reset = reset.AddDays(1);
    return reset;
}

}  // namespace vusk
