/*
 * Loads a table from event names to tokens, then starts the attribution module when the game
 * signals that the player is ready for tracking. Events, payments and ad revenue each become a
 * report, which passes through WithEssentialData for the player's id before it goes to the module.
 */
#include "services/tracking/AttributionTracking.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/UUIDGenerator.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

void AttributionTracking::Initialize() {
    const auto tokens = ReadFile(ContentPath("assets/AttributionTokens.json"));
    // A table that cannot be read is logged and does not keep the module from starting later.
    if (const auto read = FromJsonText(tokens.value_or(""), eventTokens); !read)
        Log::Error("AttributionTokens.json: {}", read.Error());
    gameController->OnReadyForTracking.Subscribe(this, &AttributionTracking::StartSdk);
}

void AttributionTracking::StartSdk() {
    sdk->Start({
        .appToken = gameConfig->AttributionAppToken(),
        .environment = "production",
        .metaAppId = gameConfig->MetaAppId(),
        .allowSuppressLogLevel = true,
        .onLog = [](const std::string& line) { Log::Info("Attribution: {}", line); },
        .onEventSuccess =
            [](const std::string& token) { Log::Info("Attribution event sent: {}", token); },
        .onEventFailure =
            [](const std::string& token, const std::string& response) {
                Log::Warning("Attribution event {} failed: {}", token, response);
            },
        .onDeferredDeepLink =
            [](const std::string& link) { Log::Info("Deferred deep link: {}", link); },
    });
    Log::Info("Attribution enabled: {}", sdk->IsEnabled());
}

void AttributionTracking::TrackEvent(const std::string& eventName, const EventData& eventData) {
    const auto token = eventTokens.find(eventName);
    // An absent name and a blank token count the same: the event ends here without a log line.
    if (token == eventTokens.end() || Text::IsBlank(token->second)) return;

    AttributionSdk::Report event{token->second};
    // Callback parameters are sent as texts, so true arrives as "True" and 5 as "5". Null event
    // data adds none.
    for (const auto& property : eventData.items())
        event.callbackParameters[property.key()] = PropertyText(property.value());
    sdk->TrackEvent(WithEssentialData(std::move(event), eventName));
}

void AttributionTracking::TrackPayment(const std::string& productId, double amount,
                                       const std::string& currency) {
    // The braces fill the report in order: token, callback parameters, amount, currency.
    sdk->TrackEvent(WithEssentialData(
        {eventTokens["Payment"], {{"productId", productId}}, amount, currency}, "Payment"));
}

void AttributionTracking::TrackAdRevenue(double revenue, const std::string& currencyCode,
                                         const std::string& /*adFormat*/) {
    // The first field, which holds the token in the other reports, carries a fixed text here. The
    // ad format is not passed on.
    sdk->TrackAdRevenue(WithEssentialData({"admob_sdk", {}, revenue, currencyCode}, ""));
}

// Takes the report by value, so callers can hand over a temporary and pass the result straight on.
// The event name serves only the error text.
AttributionSdk::Report AttributionTracking::WithEssentialData(AttributionSdk::Report report,
                                                              std::string_view eventName) const {
    const std::string playerId = gameController->PlayerMasterId();
    if (playerId == "Not logged in")
        Log::Error("The player id is missing, as the player has not logged in yet. {}", eventName);
    report.callbackParameters["game_user_id"] = UUIDGenerator::Generate(playerId);
    return report;
}

}  // namespace vusk
