#include "server/analytics/AnalyticsService.h"

#include "platform/base/Clock.h"
#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"
#include "platform/net/JsonReading.h"

namespace vusk::server {
namespace {

constexpr const char* UserName = "vusk";

HttpResponse BadRequest(std::string reason) {
    return {.status = 400, .body = std::move(reason)};
}

bool Covers(const Json& range, DateTime moment) {
    const auto from = ReadMember<DateTime>(range, "FromDate");
    const auto to = ReadMember<DateTime>(range, "ToDate");
    return from && to && *from <= moment && moment <= *to;
}

/// The same player always falls into the same group of an experiment.
std::optional<std::string> PickGroup(const Json& groups, const std::string& seed) {
    const auto weightOf = [](const Json& group) {
        return std::max(0, ReadMember<int>(group, "Weight").value_or(0));
    };
    std::uint64_t total = 0;
    for (const Json& group : groups) total += weightOf(group);
    if (total == 0) return std::nullopt;

    std::uint64_t ticket =
        std::stoull(Digest::ToHex(Digest::Sha256(seed)).substr(0, 12), nullptr, 16) % total;
    for (const Json& group : groups) {
        if (std::cmp_less(ticket, weightOf(group))) return ReadMember<std::string>(group, "Name");
        ticket -= weightOf(group);
    }
    return std::nullopt;
}

}  // namespace

void AnalyticsService::AddGameSettings(Settings& settings, const std::string& baseUrl) {
    settings.Set("ipEchoUrl", baseUrl + "/ip");
    for (const std::string service : {"collector", "experiments"}) {
        settings.Set(service + "Url", baseUrl + '/' + service);
        settings.Set(service + "User", UserName);
    }
}

std::optional<HttpResponse> AnalyticsService::Handle(const HttpRequest& request) {
    const std::string path = request.Path();
    if (path == "/ip")
        return HttpResponse{
            .status = 200,
            .body = FindHeader(request.headers, RemoteAddressHeader).value_or("127.0.0.1")};

    // "/collector/games/G/events" or "/experiments/games/G/users/U/customizations/P".
    const auto steps = Text::Split(path, '/');
    const bool isCollecting = steps.size() == 5 && steps[1] == "collector" && steps[4] == "events";
    const bool isAssigning =
        steps.size() == 8 && steps[1] == "experiments" && steps[6] == "customizations";
    if (!isCollecting && !isAssigning) return std::nullopt;

    if (request.method != "POST")
        return HttpResponse{.status = 405, .body = "Only POST is served here"};
    if (!IsAuthorized(request,
                      isCollecting ? CollectorPasswordSetting : ExperimentsPasswordSetting))
        return HttpResponse{.status = 401, .body = "Wrong user or password"};
    const auto body = ParseJson(request.body, MostJsonBytes(request.body.size()));
    if (!body && body.Error() == JsonTooLarge)
        return HttpResponse{.status = 413, .body = "The body holds more than one of its size may"};
    if (!body) return BadRequest(body.Error());
    return isCollecting ? Collect(*body) : Assign(*body, steps[5], steps[7]);
}

bool AnalyticsService::IsAuthorized(const HttpRequest& request, const char* passwordSetting) const {
    const std::string expected = "Basic " + Digest::ToBase64(std::string(UserName) + ':' +
                                                             options.settings.Get(passwordSetting));
    // Digests are compared, so that the time taken tells nothing about the password.
    return Digest::Sha256(FindHeader(request.headers, "Authorization").value_or("")) ==
           Digest::Sha256(expected);
}

HttpResponse AnalyticsService::Collect(const Json& body) {
    const Json& events = JsonMember(body, "Events");
    const auto isEvent = [](const Json& event) {
        return JsonMember(event, "eventType").is_string();
    };
    if (!events.is_array() || !std::ranges::all_of(events, isEvent))
        return BadRequest("Expected a list of Events");

    // All the events are written at once, so that a refusal leaves none of them and the game's
    // resending stores each once.
    std::string lines;
    for (const Json& event : events) lines += (lines.empty() ? "" : "\n") + DumpJson(event);
    const std::scoped_lock lock(eventsFileMutex);
    if (events.empty()) return {.status = 204};
    if (const auto written = AppendToLog(options.dataFolder / EventsFile, lines); !written) {
        Log::Error("{}", written.Error());
        return {.status = 500, .body = "The events cannot be stored"};
    }
    return {.status = 204};
}

HttpResponse AnalyticsService::Assign(const Json& test, const std::string& userId,
                                      const std::string& purpose) const {
    const auto name = ReadMember<std::string>(test, "TestName");
    const auto group = name ? PickGroup(JsonMember(test, "Groups"), userId + *name) : std::nullopt;
    if (!group) return BadRequest("Expected a TestName and weighted Groups");

    const Json payload{{"TestName", *name},
                       {"TestIsActive", Covers(JsonMember(test, "TestActive"), clock.UtcNow())},
                       {"GroupAssignment", *group}};
    const Json customization{
        {"CustomizationId", *name}, {"Purpose", purpose}, {"Payload", payload}};
    return {.status = 200,
            .headers = {{"Content-Type", "application/json"}},
            .body = DumpJson({{"Customizations", Json::array({customization})}})};
}

}  // namespace vusk::server
