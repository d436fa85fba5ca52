/*
 * Events collect at the back of a queue and leave from its front. Tick tries an upload at
 * intervals, TryUpload holds it back until the user id is known and no request is under way, and
 * UploadBatch erases events only after a successful response. The queue is written to its file
 * after each response and when the application quits, and Initialize reads it back.
 */
#include "services/tracking/LumetraDataAPI.h"

#include "backend/account/IPlayerManager.h"
#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "foundation/util/UUIDGenerator.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Settings.h"
#include "platform/device/ProfileFiles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapping.h"
#include "services/ServiceEndpoint.h"

namespace vusk {
namespace {

constexpr std::string_view QueueFile = "LumetraEvents.json";
constexpr double UploadIntervalSeconds = 30;
constexpr std::size_t MaxEventsPerRequest = 20;
constexpr const char* PaymentEventName = "payment";
constexpr const char* AdRevenueEventName = "AdRevenue";
/// Days of play. Beyond it new events are dropped, or a dead collector would slow the game down.
constexpr std::size_t LongestQueue = 5000;

/// ISO 8601 with all seven digits of the fraction.
std::string FormatTime(DateTime time) {
    // With 1234 ticks past the second, ".0001234" goes in right after the seconds; without the
    // padding, ".1234" would read as a thousand times more. The fraction is taken off first, so
    // ToString gets a whole second, and whatever it writes after the seconds ends up behind the
    // fraction.
    const std::int64_t fraction = time.Ticks() % TimeSpan::TicksPerSecond;
    constexpr std::size_t EndOfSeconds = std::string_view("yyyy-MM-ddTHH:mm:ss").size();
    return (time - TimeSpan{fraction})
        .ToString()
        .insert(EndOfSeconds, fmt::format(".{:07}", fraction));
}

}  // namespace

// The queue file and the request share this mapping, so renaming a field changes what the
// collector receives and also how events saved earlier are read.
void LumetraDataEvent::MapJson(JsonFields& field) {
    field("userId", userId);
    field("eventTime", eventTime);
    field("eventTimeLocal", eventTimeLocal);
    field("eventType", eventType);
    field("payload", payload);
}

void LumetraDataAPI::Initialize() {
    // Comes before any event is queued, as a failed read clears the queue.
    Load();
    // Set back by one interval, so the first attempt comes as soon as the clock moves on and not
    // 30 seconds later.
    lastUploadTime = Time::Real() - UploadIntervalSeconds;
    gameController->OnReadyForTracking.Subscribe(this, [this](const std::string& playerMasterId) {
        userId = UUIDGenerator::Generate(playerMasterId);
    });
    Engine::Current().OnApplicationQuit.Subscribe(this, &LumetraDataAPI::Save);
}

void LumetraDataAPI::TrackEvent(const std::string& eventName, const EventData& eventData) {
    if (cachedEvents.size() >= LongestQueue) return;
    cachedEvents.push_back(CreateEvent(eventName, eventData));
}

LumetraDataEvent LumetraDataAPI::CreateEvent(const std::string& type, const EventData& data) const {
    // Null or any other data that is not an object gives an empty payload. The two keys added
    // below replace properties of the same name.
    Json payload = data.is_object() ? data : Json::object();
    // Before the first login this saturates at the largest 32-bit number.
    payload["seconds_since_last_login"] =
        Math::RoundToInt((Time::DeviceUtc() - playerManager->CurrentLogin()).TotalSeconds());
    payload["session_id"] = sessionController->SessionId();
    return {userId, FormatTime(Time::DeviceUtc()), FormatTime(Time::DeviceLocal()), type,
            std::move(payload)};
}

void LumetraDataAPI::TrackPayment(const std::string& productId, double amount,
                                  const std::string& currency) {
    TrackEvent(PaymentEventName,
               {{"amount", amount}, {"currency", currency}, {"item_id", productId}});
}

void LumetraDataAPI::TrackAdRevenue(double revenue, const std::string& currencyCode,
                                    const std::string& adFormat) {
    TrackEvent(AdRevenueEventName,
               {{"revenue", revenue}, {"currency", currencyCode}, {"ad_format", adFormat}});
}

void LumetraDataAPI::Tick() {
    if (Time::Real() <= lastUploadTime + UploadIntervalSeconds) return;
    lastUploadTime = Time::Real();
    TryUpload();
}

void LumetraDataAPI::TryUpload() {
    // Tested first, so the warnings below appear only while events are waiting.
    if (cachedEvents.empty()) return;
    if (!userId)
        return Log::Warning(
            "Tracking not ready, waiting for the process to finish before next upload attempt");
    if (isUploading) return Log::Warning("Already uploading, skipping duplicate call");
    UploadBatch();
}

void LumetraDataAPI::UploadBatch() {
    isUploading = true;
    // A queue of 45 events needs three successful uploads, of 20, 20 and 5.
    const std::size_t count = std::min(cachedEvents.size(), MaxEventsPerRequest);
    Log::Info("Uploading {} events to Lumetra Data API", count);

    Json batch = Json::array();
    for (LumetraDataEvent& event : std::span(cachedEvents).first(count)) {
        // Events tracked before the id was known get it now, in the queue itself, so the next save
        // keeps it. The others keep the id they were created with, even one from an earlier run.
        if (!event.userId) event.userId = userId;
        batch.push_back(ToJson(event));
    }
    const auto collector = ServiceEndpoint::FromSettings(*settings, "collector");
    http->Send(
        this,
        collector.Post("/games/" + collector.gameId + "/events", DumpJson({{"Events", batch}})),
        [this, count](const HttpResponse& response) {
            if (response.IsSuccess()) {
                // The first events are still the ones that were sent, because TrackEvent only
                // appends and isUploading bars a second batch. If 20 of 23 were sent and 4 came in
                // meanwhile, 7 remain.
                cachedEvents.erase(cachedEvents.begin(),
                                   cachedEvents.begin() + static_cast<std::ptrdiff_t>(count));
            } else {
                Log::Error("{}", response.ErrorText());
                Log::Error("{}", response.body);
            }
            Save();
            // Cleared after success and failure alike; left set, it would block every later
            // upload.
            isUploading = false;
        });
}

void LumetraDataAPI::Load() {
    // A file that is not there counts as an empty queue and not as an error.
    const auto read = FromJsonText(files->Read(QueueFile).value_or("[]"), cachedEvents);
    if (read) return;
    Log::Error("Unable to load events from disk: {}", read.Error());
    cachedEvents.clear();
}

void LumetraDataAPI::Save() {
    if (const auto written = files->Write(QueueFile, ToJsonText(cachedEvents)); !written)
        Log::Error("Unable to save events to disk: {}", written.Error());
}

}  // namespace vusk
