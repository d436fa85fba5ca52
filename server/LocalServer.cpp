/*
 * Builds a server from merged settings and a list of services, then offers each request to them in
 * turn. Start loads the settings first, as the services are built from the options that the
 * settings are merged into. The list owns the services, while two plain pointers into it let the
 * listener's callbacks ask the backend and the map service directly.
 */
#include "server/LocalServer.h"

#include <malloc.h>

#include "platform/base/Clock.h"
#include "platform/base/Digest.h"
#include "platform/net/BackendClient.h"
#include "platform/net/BackendJsonRequests.h"
#include "platform/net/JsonMapping.h"
#include "server/analytics/AnalyticsService.h"
#include "server/backend/BackendAdmin.h"
#include "server/backend/BackendService.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/GeodataService.h"
#include "server/geodata/MapTitleData.h"
#include "server/geodata/Weather.h"

namespace vusk::server {
namespace {

constexpr std::array SecretSettings{VerifySecretSetting, RankingSecretSetting,
                                    AnalyticsService::CollectorPasswordSetting,
                                    AnalyticsService::ExperimentsPasswordSetting};
// Written as hex, 24 bytes make a secret of 48 characters.
constexpr int SecretBytes = 24;

}  // namespace

// The constructor is private, so make_unique cannot reach it. When either step fails, the
// half-built server is destroyed here and the caller gets only the error.
Result<std::unique_ptr<LocalServer>> LocalServer::Start(const Clock& clock, ServerOptions options) {
    std::unique_ptr<LocalServer> server(new LocalServer(clock, std::move(options)));
    auto started = server->LoadSettings();
    if (started) started = server->StartServices();
    if (!started) return Failure{started.Error()};
    return server;
}

// The clock is held by reference and must outlive the server.
LocalServer::LocalServer(const Clock& clock, ServerOptions options)
    : clock(clock), options(std::move(options)) {}

LocalServer::~LocalServer() = default;

Result<> LocalServer::LoadSettings() {
    const auto path = options.dataFolder / "settings.json";
    Settings stored;
    if (auto loaded = stored.Load(path); !loaded) return loaded;

    for (const char* key : SecretSettings) {
        // A secret given in the options is not written to the file, so a later start without it
        // generates a new one.
        if (stored.Has(key) || options.settings.Has(key)) continue;
        stored.Set(key, Digest::ToHex(Digest::SecureRandomBytes(SecretBytes)));
        // Saved before any service starts: a secret that could not be kept fails the start, rather
        // than changing at the next one.
        if (auto saved = stored.Save(path); !saved) return saved;
    }
    stored.Merge(options.settings);
    options.settings = std::move(stored);
    return {};
}

Result<> LocalServer::StartServices() {
    auto opened = BackendService::Open(clock, options);
    if (!opened) return Failure{opened.Error()};
    // Taken before the move empties the result; the service itself stays where it is on the heap,
    // so the pointer holds as long as the list does.
    backend = opened->get();
    services.push_back(std::move(*opened));

    services.push_back(std::make_unique<AnalyticsService>(clock, options));

    // Stored back into the options, because MapCentre reads the map from there without a null
    // check.
    if (!options.map) options.map = Dataset::GeneratedTown();
    auto map = std::make_unique<GeodataService>(options.map);
    geodata = map.get();
    services.push_back(std::move(map));
    backend->SupplyTitleData(MapTitleData::For(options.baseUrl));
    backend->SupplyTitleData(options.titleData);
    AddWeatherFunction(backend->Functions());
    return {};
}

// The first service to return an answer ends the search; when none does, the 404 stands. The list
// does not change after Start, so threads can walk it without a lock.
HttpResponse LocalServer::Handle(const HttpRequest& request) {
    HttpResponse response{.status = 404, .body = "Not found"};
    for (const auto& service : services) {
        if (auto answer = service->Handle(request)) {
            response = std::move(*answer);
            break;
        }
    }
    // The allocator would keep what a large request took, for each thread that served one.
    constexpr std::size_t LargeBody = 1U << 20U;
    if (request.body.size() >= LargeBody) malloc_trim(0);
    // Added after the search, so the 404 carries it too.
    response.headers.emplace_back("Date", clock.UtcNow().Format("%a, %d %b %Y %H:%M:%S GMT"));
    return response;
}

// The callbacks capture this server, so it must outlive the listener that holds them.
HttpListener::Callers LocalServer::Callers() {
    return {
        .find = [this](std::string_view ticket) { return backend->PlayerOfTicket(ticket); },
        .unknown = BackendService::UnknownTicket(),
        .makesAccount =
            [](std::string_view path) {
                // The prefix is checked first because substr throws when the path is shorter than
                // it. The rest must equal the operation exactly, so a longer path does not count.
                return path.starts_with(api::PathPrefix) &&
                       path.substr(std::string_view(api::PathPrefix).size()) ==
                           api::LoginRequest::Operation;
            },
        .madeAccount =
            [](const HttpResponse& answer) {
                // A status other than 200, a body that does not parse or one without a readable
                // result all count as no account made.
                const auto json = answer.status == 200 ? ParseJson(answer.body)
                                                       : Result<Json>(Failure{"refused"});
                const auto login =
                    json ? ReadMember<api::LoginResult>(*json, "Data") : std::nullopt;
                return login && login->newlyCreated;
            },
        .waitsForWriter = [this](std::string_view path) { return backend->WaitsForWriter(path); },
        .onlyReads = [this](std::string_view path) { return backend->OnlyReads(path); },
        .answerSize =
            [this](const HttpRequest& request, const std::string& player) {
                // Zero means no estimate and passes the question on. When both give zero, a GET
                // still reserves LargestSmall, and another method reserves nothing before its
                // call.
                if (const std::size_t size = backend->AnswerSize(request, player)) return size;
                if (const std::size_t size = geodata->AnswerSize(request)) return size;
                // A map's tile, a route, a place's name or a file of the content.
                return request.method == "GET" ? Admission::LargestSmall : std::size_t{0};
            },
        .answersFolder = options.dataFolder,
        .freeDiskFloor = options.freeDiskFloor};
}

Settings LocalServer::GameSettings() const {
    Settings settings;
    settings.Set(BackendClient::ServerUrlSetting, options.baseUrl);
    for (const char* key : SecretSettings) settings.Set(key, options.settings.Get(key));
    AnalyticsService::AddGameSettings(settings, options.baseUrl);
    // Latitude comes first: a centre at 50.5, 14.25 becomes "50.500000,14.250000".
    settings.Set(MapCentreSetting, fmt::format("{:.6f},{:.6f}", MapCentre().x, MapCentre().y));
    return settings;
}

Vector2d LocalServer::MapCentre() const {
    const LatLon centre = options.map->About().centre;
    return {centre.lat, centre.lon};
}

BackendAdmin LocalServer::Admin() {
    return BackendAdmin(*backend);
}

}  // namespace vusk::server
