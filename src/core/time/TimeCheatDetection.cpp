/*
 * A check picks an address, sends a HEAD request to it in a routine, reads the time from the
 * answer's header and compares it with the device's clock. Failures on the way turn into a failed
 * `OnlineTimeResult` whose time stays negative, and `IsLocalTimeValid` lets the device's clock
 * pass in that case. The last online time is kept as a member between the answer and the
 * comparison.
 */
#include "core/time/TimeCheatDetection.h"

#include <QUrl>
#include <cmath>

#include "core/startup/CoroutineRunner.h"
#include "foundation/settings/ITitleData.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "platform/net/BackendClient.h"
#include "platform/net/Http.h"
#include "platform/net/HttpClient.h"

namespace vusk {
namespace {

double ToSeconds(DateTime time) {
    return TimeSpan{time.Ticks()}.TotalSeconds();
}

Result<DateTime> ReadServerTime(const HttpResponse& response) {
    if (!response.IsSuccess()) return Failure{response.ErrorText()};

    const std::string header = FindHeader(response.headers, "Date").value_or("");
    if (header.empty()) return Failure{"Couldn't find 'Date' response header value!"};

    auto date = ReadDateHeader(header);
    if (date) return date;
    // The parser's own message goes only to the log; the caller gets one that shows the header as
    // it was received.
    Log::Error("Error while parsing date: {}", date.Error());
    return Failure{"Couldn't parse 'Date' response header value\n " + header};
}

OnlineTimeResult ToOnlineTime(const HttpResponse& response) {
    const auto date = ReadServerTime(response);
    if (date)
        return {.success = true, .onlineSecondsUtc = ToSeconds(*date), .onlineDateTimeUtc = *date};

    // `onlineSecondsUtc` is left at its default of -1, which later marks the time as not
    // available.
    OnlineTimeResult failure{.error = date.Error(), .errorResponseCode = response.status};
    Log::Error("Online Time Retrieve error:\n{}", failure.ToString());
    return failure;
}

}  // namespace

std::string OnlineTimeResult::ToString() const {
    if (success) return fmt::format("onlineSecondsUtc: {}", onlineSecondsUtc);
    return fmt::format("Error response code: {}\nError: {}", errorResponseCode, error);
}

void TimeCheatDetection::Check(Callback callback) {
    // With no address, or with one that cannot be used, the callback is called at once, before
    // `Check` returns. Otherwise it is called from the routine.
    if (RequestUrl().empty()) {
        Log::Warning("RequestUrl is null. Not checking for time-cheat.");
        return callback({.isLocalTimeValid = true});
    }
    const auto uri = Uri();
    if (!uri) return callback({.isLocalTimeValid = true});

    const auto answer = [this, callback = std::move(callback)](const OnlineTimeResult& result) {
        // Stored for failures as well, so the -1 replaces an older time; comparing the clock with
        // a stale answer would show a false difference.
        lastOnlineSecondsUtc = result.onlineSecondsUtc;
        if (!result.success) Log::Error("Failed to receive online time.");
        callback({.isLocalTimeValid = IsLocalTimeValid()});
    };
    // Only a header is needed, so HEAD spares the download of a body.
    coroutineRunner->StartRoutine(GetOnlineTime(RequestMethod::Head, *uri, answer));
}

std::string TimeCheatDetection::RequestUrl() const {
    // The title data comes first, then the setting, and last the backend's own "/time".
    const std::string backendClock = settings->Get(BackendClient::ServerUrlSetting) + "/time";
    return titleData->GetString("TimeCheatDetectionUrl",
                                settings->Get(DefaultUrlSetting, backendClock));
}

std::optional<std::string> TimeCheatDetection::Uri() const {
    // A relative address has no scheme, so no request could be sent to it.
    const QUrl url(ToQt(RequestUrl()), QUrl::StrictMode);
    if (url.isValid() && !url.isRelative()) return url.toEncoded().toStdString();
    Log::Error("Could not create URI from URL: {}", RequestUrl());
    return std::nullopt;
}

// The address and the callback are taken by value because the routine lives on after `Check` has
// returned.
Routine TimeCheatDetection::GetOnlineTime(RequestMethod method, std::string uri,
                                          std::function<void(const OnlineTimeResult&)> report) {
    if (gettingOnlineTime) {
        Log::Warning(
            "Already fetching online time. Not permitting this more than once at the same time.");
        co_return;
    }
    gettingOnlineTime = true;

    const HttpRequest request{.method = method == RequestMethod::Head ? "HEAD" : "GET",
                              .url = std::move(uri),
                              .timeoutSeconds = static_cast<double>(timeoutSeconds)};
    Pending<HttpResponse> response;
    http->Send(this, request, response.Callback());
    report(ToOnlineTime(co_await response));
    // Reset only after the report, so a check begun from within the callback still counts as a
    // second one at the same time.
    gettingOnlineTime = false;
}

bool TimeCheatDetection::IsLocalTimeValid() const {
    if (lastOnlineSecondsUtc <= 0) {
        Log::Error("Online time not available.");
        return true;
    }
    // The absolute value catches a clock that is behind as well as one that is ahead.
    const double difference = std::abs(ToSeconds(Time::DeviceUtc()) - lastOnlineSecondsUtc);
    // Fractions of a second are dropped before comparing: with a threshold of 10 minutes, 600.9
    // seconds still pass and 601 do not.
    if (std::trunc(difference) <= TimeSpan::FromMinutes(wrongTimeThreshold).TotalSeconds())
        return true;
    Log::Warning("Local and online time differ by more than {} minutes", wrongTimeThreshold);
    return false;
}

}  // namespace vusk
