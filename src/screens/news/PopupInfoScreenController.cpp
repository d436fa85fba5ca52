/*
 * Picks a promotion from the list in the title data and shows it, and loads, shows and reloads the
 * trailers. Loaded title data fill the list; ShowInfoScreen then tries its names until one gives a
 * result other than Unsuitable, keeping the position and the last date in the save game. The
 * trailers go round through ad events: one that was closed or failed to show is loaded again, and
 * its loading is announced. Initialize has to run before those events are raised, or the list
 * stays empty and no trailer is loaded.
 */
#include "screens/news/PopupInfoScreenController.h"

#include <algorithm>

#include "backend/shop/promotions/PopupPromotionRandomAvatar.h"
#include "backend/shop/promotions/PopupSpecialShopOffer.h"
#include "backend/store/IShop.h"
#include "backend/store/Item.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/CommonExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/device/ads/AdMediation.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/net/JsonMapping.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

namespace {

constexpr std::string_view InfoScreenTitleDataKey = "InfoScreenData";
constexpr int DaysBetweenScreens = 3;
// Comes on top of the configured count: with the default of 3, the special offer needs 3 + 2 = 5
// finished operations.
constexpr int TutorialOperationCount = 2;
constexpr std::string_view AvatarItemsWhitelist[] = {"avatars001", "avatars002", "avatars003",
                                                     "avatars004", "avatars005", "avatars006",
                                                     "avatars007", "avatars008"};

// As they are registered with the ad mediation.
constexpr const char* TalqUnitId = "trailer-talq";
constexpr const char* ZerdUnitId = "trailer-zerd";

}  // namespace

void PopupInfoScreenController::Initialize() {
    using Self = PopupInfoScreenController;
    titleData->OnDataLoaded.Subscribe(this, &Self::OnTitleDataLoaded);
    ads->OnConnected.Subscribe(this, &Self::InitializeCrossPromoTrailers);
    ads->OnLoaded.Subscribe(this, &Self::HandleInterstitialAdLoaded);
    ads->OnHidden.Subscribe(this, &Self::HandleInterstitialAdClosed);
    ads->OnDisplayFailed.Subscribe(this, &Self::HandleInterstitialAdFailedToShow);
}

// The rotation

void PopupInfoScreenController::OnTitleDataLoaded(bool success) {
    // A failed load leaves the earlier list in use, while a successful one without this entry
    // empties it.
    if (!success) return;
    infoScreens.clear();
    const std::string json = titleData->GetString(InfoScreenTitleDataKey, "");
    if (json.empty()) return;
    if (const auto read = FromJsonText(json, infoScreens); !read) {
        Log::Error("{} is no list of names: {}", InfoScreenTitleDataKey, read.Error());
        // Drops whatever the failed read may already have added.
        infoScreens.clear();
    }
}

// Does nothing without a list or a save game, or before the waiting time is over. The override
// replaces only the first try and does not move the rotation: with three listed screens, two tries
// are left for the rotation.
void PopupInfoScreenController::ShowInfoScreen(std::string_view overrideInfoScreen) {
    const auto saveGame = gameController->GetSaveGame();
    if (infoScreens.empty() || !saveGame) return;
    const DateTime now = Time::DeviceLocal();
    const DateTime last = Time::InDeviceZone(saveGame->lastInfoScreenShownDate);
    // A screen shown on day 1 at 10:00 blocks the next one until day 4 at 10:00; at that very
    // moment the two times are equal and the check lets it pass.
    if (last.AddDays(DaysBetweenScreens) > now) return;
    // Set before the tries, so the waiting time starts anew even if no screen turns out to be
    // suitable.
    saveGame->lastInfoScreenShownDate = now;

    for (std::size_t tries = 0; tries < infoScreens.size(); ++tries) {
        const std::string_view name = tries == 0 && !overrideInfoScreen.empty()
                                          ? overrideInfoScreen
                                          : NextInRotation(*saveGame);
        const Outcome outcome = TryShow(name);
        if (outcome == Outcome::Unknown)
            Log::Error("{} was not defined as possible infoScreenPopup!", name);
        // Only an unsuitable screen leads to the next name. An unknown one ends the call after its
        // error.
        if (outcome != Outcome::Unsuitable) return;
    }
}

// Moves the saved position on and returns the name found there; the list must not be empty. With
// three names, 0 leads to 1 and 2 back to 0. A negative position, or one such as 5 that was saved
// with a longer list, also leads to 0.
const std::string& PopupInfoScreenController::NextInRotation(SaveGame& saveGame) const {
    int& index = saveGame.lastInfoScreenShownId;
    index = index >= 0 && index < std::ssize(infoScreens) - 1 ? index + 1 : 0;
    return infoScreens[index];
}

// Checks a promotion's own conditions before opening its popup. Names are compared exactly, so an
// entry in the title data must match in upper and lower case too.
PopupInfoScreenController::Outcome PopupInfoScreenController::TryShow(std::string_view name) {
    if (name == "PopupPromotionRandomAvatar") return TryShowRandomAvatar();
    if (name == "PopupSpecialShopOffer") return TryShowSpecialOffer();

    if (name == "PopupCrosspromotionTALQ") {
        popupHelper->ShowCrosspromotionTALQ();
    } else if (name == "PopupCrosspromotionZERD") {
        popupHelper->ShowCrosspromotionZERD();
    } else if (name == "PopupPromotionVIPTicket") {
        if (gameController->IsVIP()) return Outcome::Unsuitable;
        popupHelper->ShowPromotionVIP();
    } else if (name == "PopupInfoNewAreaAvailable") {
        if (playAreasController->PlayAreaCount() != 1 ||
            !gameController->CanAfford(playAreasController->GetNewPlayAreaCost()))
            return Outcome::Unsuitable;
        popupHelper->ShowNewAreaAvailable();
    } else {
        return Outcome::Unknown;
    }
    return Outcome::Shown;
}

PopupInfoScreenController::Outcome PopupInfoScreenController::TryShowRandomAvatar() {
    std::vector<Item> items = shop->GetStoreItems(StoreConstants::StoreIdBundles);
    std::erase_if(items, [this](const Item& item) { return !IsEligibleAvatarItem(item); });
    if (items.empty()) return Outcome::Unsuitable;
    // Without a popup there is nothing to fill, but the result is still Shown, which ends the
    // search.
    if (auto* popup = popupHelper->ShowPromotionRandomAvatar())
        popup->Offer(items[Random::Range(0, static_cast<int>(items.size()))]);
    return Outcome::Shown;
}

// The checks stop at the first that fails, so the price is read only when there is one. Owning the
// bundle or a single one of its parts rules it out. The save game must be loaded, which
// ShowInfoScreen has checked.
bool PopupInfoScreenController::IsEligibleAvatarItem(const Item& item) const {
    const auto isOwned = [this](const std::string& id) {
        return gameController->GetSaveGame()->inventory.HasDurableItem(id);
    };
    return item.shopItemtype == ShopItemType::Avatars &&
           std::ranges::count(AvatarItemsWhitelist, item.id) > 0 && !isOwned(item.id) &&
           std::ranges::none_of(item.bundledItems, isOwned) && item.price &&
           gameController->CanAfford(item.price->currencyType,
                                     static_cast<std::int64_t>(item.price->amount));
}

PopupInfoScreenController::Outcome PopupInfoScreenController::TryShowSpecialOffer() {
    const SaveGame& saveGame = *gameController->GetSaveGame();
    const std::string packId = gameConfig->StarterPackId();
    const int operationsUntilOffer = gameSettings->GetInt("finishedOpsUntilSpecialOffer", 3);
    if (saveGame.finishedOpsCount < operationsUntilOffer + TutorialOperationCount ||
        saveGame.inventory.HasDurableItem(packId))
        return Outcome::Unsuitable;

    const std::vector<Item> items = shop->GetStoreItems(StoreConstants::StoreIdBundles);
    const auto pack = std::ranges::find(items, packId, &Item::id);
    // The pack must also be among the store's bundles, otherwise the next screen gets its turn.
    if (pack == items.end()) return Outcome::Unsuitable;
    if (auto* popup = popupHelper->ShowPopupSpecialShopOffer()) popup->Offer(*pack);
    return Outcome::Shown;
}

// Trailers. The game's other ads pass through the same events.

void PopupInfoScreenController::InitializeCrossPromoTrailers() {
    Log::Info("InitializeCrossPromoTrailers");
    ads->Load(AdFormat::Interstitial, ZerdUnitId);
    ads->Load(AdFormat::Interstitial, TalqUnitId);
}

void PopupInfoScreenController::DisplayTALQInterstital() {
    ShowTrailer(TalqUnitId);
}

void PopupInfoScreenController::DisplayZERDInterstitial() {
    ShowTrailer(ZerdUnitId);
}

void PopupInfoScreenController::ShowTrailer(const std::string& adUnitId) {
    if (adUnitId.empty()) return Log::Error("Cannot show null or empty ad unit id");
    // Stored before the call, so that an event raised while the ad is being shown already finds
    // its match.
    lastShownAdUnitId = adUnitId;
    ads->Show(AdFormat::Interstitial, adUnitId);
}

// Tells the trailers' events from those of other ads. Until the first trailer is shown the stored
// id is empty and nothing matches, so the loads made on connecting do not raise OnTrailerReloaded
// by then.
bool PopupInfoScreenController::IsLastTrailer(const AdInfo& ad) const {
    return !ad.adUnitId.empty() && ad.adUnitId == lastShownAdUnitId;
}

// Loads on a later frame instead of inside the ad event that asks for it. The id is captured by
// value, because the event's data may be gone by then.
void PopupInfoScreenController::ReloadTrailer(const std::string& adUnitId) {
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, Guard(this, [this, adUnitId] {
        ads->Load(AdFormat::Interstitial, adUnitId);
    }));
}

void PopupInfoScreenController::HandleInterstitialAdLoaded(const AdInfo& ad) {
    if (ad.format != AdFormat::Interstitial) return;
    if (!IsLastTrailer(ad))
        return Log::Info("Infoscreen not last interstitial loaded. adUnitId: {}.", ad.adUnitId);
    OnTrailerReloaded();
    Log::Info("Infoscreen HandleInterstitialAdLoaded() - adInfo: {}, adUnitId: {}", ad.networkName,
              ad.adUnitId);
}

void PopupInfoScreenController::HandleInterstitialAdClosed(const AdInfo& ad) {
    if (ad.format != AdFormat::Interstitial) return;
    if (!IsLastTrailer(ad))
        return Log::Info("Infoscreen not last interstitial closed. adUnitId: {}.", ad.adUnitId);
    Log::Info("Infoscreen HandleInterstitialAdClosed, adUnitId: {}", ad.adUnitId);
    ReloadTrailer(ad.adUnitId);
}

// Treated like a closed trailer, so that a failed display is followed by a new load too.
void PopupInfoScreenController::HandleInterstitialAdFailedToShow(const AdInfo& ad) {
    if (ad.format != AdFormat::Interstitial) return;
    if (!IsLastTrailer(ad))
        return Log::Info("Infoscreen not last interstitial failed to show. adUnitId: {}.",
                         ad.adUnitId);
    Log::Info("Infoscreen HandleRewardedAdFailedToShow() - errorInfo: {}, adUnitId: {}, frame: {}",
              ad.networkName, ad.adUnitId, Time::Frame());
    ReloadTrailer(ad.adUnitId);
}

}  // namespace vusk
