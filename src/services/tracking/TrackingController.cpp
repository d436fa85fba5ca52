/*
 * Gathers facts about the player, the device and the game and sends them as named events through
 * one ITracking. Initialize subscribes to loaded save games, new sessions and sign-in errors. A
 * new session leads to two events: the player's state a frame later, and the login once the
 * address lookup has ended. Rewards pass through the resource methods, which send an event per
 * currency, and the other methods pack their arguments into a single event.
 */
#include "services/tracking/TrackingController.h"

#include <QQuickWindow>
#include <QScreen>

#include "backend/account/IPlayerManager.h"
#include "backend/account/ISessionController.h"
#include "backend/shop/ShopItemCategory.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/UUIDGenerator.h"
#include "map/location/LocationHelper.h"
#include "map/view/MapStyleController.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "progression/leagues/HighscoreUpdateDuration.h"
#include "services/notifications/INotificationService.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeDelayedByFrames;

constexpr double IpEchoTimeoutSeconds = 10;

// The satellite flag wins over the dark one, so a save game with both set gives Sattelite. Without
// a save game the style is Default.
MapStyle StyleOf(const SaveGame* saveGame) {
    if (saveGame && saveGame->isMapSatteliteMode) return MapStyle::Sattelite;
    return saveGame && saveGame->isMapDarkMode ? MapStyle::Dark : MapStyle::Default;
}

}  // namespace

// A tablet must be both stocky and large. 1200 by 1600 pixels at 200 dots per inch have a ratio of
// 1.33 and a diagonal of 2000 pixels, or 10 inches: "Tablet". At 400 dots per inch the diagonal is
// 5 inches: "Phone". 1000 by 2000 is a "Phone" at any size, as its ratio is not below 2. Turning
// the device changes nothing.
const char* VUSKDeviceInformation::GetDeviceType(double width, double height, double dotsPerInch) {
    constexpr double LargestPhoneInches = 6.5;
    const bool isStocky = std::max(width, height) / std::min(width, height) < 2;
    return isStocky && std::hypot(width, height) / dotsPerInch > LargestPhoneInches ? "Tablet"
                                                                                    : "Phone";
}

std::string TrackingController::GenerateUserId(const std::string& masterPlayerId) {
    return UUIDGenerator::Generate(masterPlayerId);
}

void TrackingController::Initialize() {
    // timeOnStart is taken when Initialize runs and not when a save game loads, so time spent
    // loading does not shift a new player's creation date.
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [timeOnStart = Time::DeviceUtc()](const std::shared_ptr<SaveGame>& loaded) {
            // The Unix epoch marks a save game without a creation date. Any other date is kept, so
            // later loads of a stamped save game leave it alone.
            if (loaded->accountCreationDateUtc == DateTime::UnixEpoch())
                loaded->accountCreationDateUtc = timeOnStart;
        });
    sessionController->OnNewSession.Subscribe(this, &TrackingController::OnNewSession);
    playerManager->OnSignInWithGoogleError.Subscribe(this, [this](int errorCode) {
        tracking->TrackEvent("SignInWithGoogleError", {{"ErrorCode", errorCode}});
    });
    ListenForUpgrades();
}

// Sessions

void TrackingController::OnNewSession() {
    // The frame lets the other listeners of the same signal finish before the state is read.
    InvokeDelayedByFrames(*coroutineRunner, [this] { TrackPlayerState(); });
    // The login event waits for this answer, up to the timeout. A failed lookup still leads to the
    // event, with an empty address, so logins are counted without it. The map style is read when
    // the answer comes, not when the session starts.
    http->Send(this, {.url = settings->Get("ipEchoUrl"), .timeoutSeconds = IpEchoTimeoutSeconds},
               [this](const HttpResponse& response) {
                   if (!response.IsSuccess())
                       Log::Error("Error trying to load ip address: {}", response.ErrorText());
                   TrackLoginEvent(
                       response.IsSuccess() ? std::string(Text::Trim(response.body)) : "",
                       StyleOf(gameController->GetSaveGame().get()));
               });
}

void TrackingController::TrackPlayerState() {
    const auto& saveGame = gameController->GetSaveGame();
    if (!saveGame) return Log::Error("saveGame was null. Cannot track player-state");

    // A mostRecentRMPurchase that still equals the default DateTime counts as no purchase.
    EventData state{{"user_first_install_time", saveGame->accountCreationDateUtc.ToString()},
                    {"user_payer_user", saveGame->inventory.mostRecentRMPurchase != DateTime()}};
    // The currency codes serve as property names, so each balance is a property of its own beside
    // the others.
    for (const char* code : {"CO", "EM", "T1", "T2", "T3", "T4"})
        state[code] = saveGame->inventory.GetCurrencyAmount(code);
    state["total_playtime"] = Math::RoundToInt(saveGame->totalGameTime);
    tracking->TrackEvent("player_state", state);
}

void TrackingController::TrackLoginEvent(const std::string& ipv4, MapStyle mapStyle) {
    const QQuickWindow& window = stage->Window();
    tracking->TrackEvent(
        "login", {
                     {"Platform", device->Platform()},
                     {"ClientIPv4", ipv4},
                     {"app_version", device->AppVersion()},
                     {"MapStyle", EnumName(mapStyle)},
                     {"device_manufacturer", device->Manufacturer()},
                     {"device_model", device->Model()},
                     {"device_type",
                      VUSKDeviceInformation::GetDeviceType(window.width(), window.height(),
                                                           window.screen()->physicalDotsPerInch())},
                     {"device_memory", device->MemoryMegabytes()},
                     {"display_resolution", fmt::format("{},{}", window.width(), window.height())},
                     {"device_language", Localization::CurrentLanguage().code},
                     {"os_version", device->OperatingSystem()},
                     {"push_notifications_status", notificationService->HasUserPermission()},
                 });
}

// Resources

void TrackingController::TrackResourceChange(const Costs& resources,
                                             const std::string& itemCategory,
                                             const std::string& itemId, ResourceChange change) {
    // The direction comes from the change alone and the sign of the amount is ignored: with
    // Negative, 50 and -50 both go out as -50. Zero amounts are left out here, which spares the
    // log the warning of the other overload.
    const int sign = change == ResourceChange::Negative ? -1 : 1;
    for (const auto& [currency, amount] : resources.Values())
        if (amount != 0)
            TrackResourceChange(VUSKCurrencies::GetString(currency), itemCategory, itemId,
                                sign * std::abs(amount));
}

void TrackingController::TrackResourceChange(std::string_view resource, const std::string& itemType,
                                             const std::string& itemId, std::int64_t amount) {
    if (amount == 0) return Log::Warning("amount == 0. Not tracking resource change");
    // The balance is read a frame later, so it includes a change that the caller books right after
    // this call: with 100 in the inventory, tracking -30 and then deducting it reports 70. The
    // resource becomes a string of its own because the view may no longer be valid by then.
    InvokeDelayedByFrames(
        *coroutineRunner, [this, code = std::string(resource), itemType, itemId, amount] {
            // Fetched again inside the delayed call, as the save game may differ by then; without
            // one the balance is sent as 0.
            const auto& saveGame = gameController->GetSaveGame();
            tracking->TrackEvent(
                "resource_change",
                {{"resource", code},
                 {"item_type", itemType},
                 {"item_id", itemId},
                 {"amount", amount},
                 {"balance", saveGame ? saveGame->inventory.GetCurrencyAmount(code) : 0}});
        });
}

void TrackingController::TrackLeagueRewards(const Costs& bonusData,
                                            HighscoreUpdateDuration category) {
    // Any duration other than Daily is tracked as the weekly reward.
    TrackResourceChange(
        bonusData, "LeagueReward",
        category == HighscoreUpdateDuration::Daily ? "DailyLeagueReward" : "WeeklyLeagueReward",
        ResourceChange::Positive);
}

void TrackingController::TrackChallengeMilestone(const PlayerMasterySet& playerMasterySet,
                                                 int milestoneIndex) {
    const int setIndex = playerMasterySet.ActiveMasterySetIndex();
    // A set without milestones data tracks nothing. The milestone index picks the rewards within
    // the set, and each currency among them with an amount other than zero becomes an event.
    if (const MasteryMilestonesData* milestones = gameConfig->FindMilestonesData(setIndex))
        TrackResourceChange(Costs::FromDictionary(milestones->GetRewards(milestoneIndex)),
                            "Challenges", fmt::format("{}_milestoneIndex", setIndex),
                            ResourceChange::Positive);
}

// The rest

void TrackingController::TrackDailyLoginBonus(int day, bool isDouble) {
    tracking->TrackEvent("DailyLoginBonus", {{"Day", day}, {"isDouble", isDouble}});
}

void TrackingController::TrackShopPageOpen(ShopItemCategory pageId,
                                           const std::vector<std::string>& itemIds,
                                           const std::string& transactionId,
                                           const std::string& pageViewId) {
    // The item ids travel as one text in the form of a list, in the order given: a and b become
    // ["a","b"].
    tracking->TrackEvent("shop_page_open",
                         {{"page_id", EnumName(pageId)},
                          {"content_arrangement", "[\"" + Text::Join(itemIds, "\",\"") + "\"]"},
                          {"transaction_id", transactionId},
                          {"page_view_id", pageViewId}});
}

void TrackingController::TrackShopItemClick(const std::string& itemId, int itemPagePosition,
                                            const std::string& transactionId,
                                            const std::string& pageViewId) {
    // Carries the same transaction_id and page_view_id properties as shop_page_open, so a click
    // can be matched to its page view if the caller passes the same ids to both.
    tracking->TrackEvent("shop_item_click", {{"item_id", itemId},
                                             {"item_page_position", itemPagePosition},
                                             {"transaction_id", transactionId},
                                             {"page_view_id", pageViewId}});
}

void TrackingController::TrackSelectHomeBase() {
    const Vector2d start = gameController->StartLocation();
    // The coordinates go out as one text, x before y, with five decimals: 52.5 and 13.4 become
    // "52.50000,13.40000". In degrees of latitude the last decimal is about a metre.
    tracking->TrackEvent("SelectHomeBase",
                         {{"gps", locationHelper->IsHomeBaseAtGPSLocation()},
                          {"gpsCoordinates", fmt::format("{:.5f},{:.5f}", start.x, start.y)}});
}

}  // namespace vusk
