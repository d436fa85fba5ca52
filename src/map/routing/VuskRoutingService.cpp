/*
 * Turns route and nearest-road questions into HTTP requests to an OSRM server and hands the
 * answers to callbacks. Each public call starts a routine that builds the URL, sends it, waits for
 * the response and lets RouteOf or LocationOf convert it. Those two log every failure and choose a
 * fallback value, so the callback needs no error case. Initialize also subscribes to the events
 * for start location and title data.
 */
#include "map/routing/VuskRoutingService.h"

#include "core/hub/GameController.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/CommonExtensions.h"
#include "map/routing/OSRMResponse.h"
#include "platform/base/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeSafe;

constexpr double WwwTimeoutSeconds = 10;

// Counts the services that have woken in one game; nothing here lowers it again.
struct Instances {
    int count = 0;
};

// OSRM expects longitude before latitude, hence y before x: the point (52.5, 13.4) becomes
// "13.400000,52.500000". Six decimals are about a tenth of a metre.
std::string ToUrlText(const std::vector<Vector2d>& points) {
    std::vector<std::string> texts;
    for (const Vector2d& point : points)
        texts.push_back(fmt::format("{:.6f},{:.6f}", point.y, point.x));
    return Text::Join(texts, ";");
}

// Joins two steps that can fail, parsing the JSON and converting the parsed response, into one
// Result. The caller picks the conversion by member pointer.
template <class Response, class Value>
Result<Value> Read(const std::string& body, Result<Value> (Response::*convert)() const) {
    Response response;
    if (const auto read = FromJsonText(body, response); !read) return Failure{read.Error()};
    return (response.*convert)();
}

std::vector<Vector2d> RouteOf(const HttpResponse& response, const std::string& url,
                              std::vector<Vector2d> waypoints) {
    if (!response.IsSuccess()) {
        Log::Error("{}, returning input waypoints as fallback. url was: {}", response.ErrorText(),
                   url);
        // The input points still form a usable line when the server cannot be reached, whereas an
        // answer that cannot be converted yields an empty route below.
        return waypoints;
    }
    auto route = Read(response.body, &OSRMResponse::GetRouteWaypoints);
    if (route) return std::move(*route);
    Log::Error(
        "Caught exception while trying to parse routing response. Returning empty route. "
        "Exception: {}",
        route.Error());
    return {};
}

VuskLocation LocationOf(const HttpResponse& response, Vector2d coord) {
    if (!response.IsSuccess()) {
        Log::Error("{}, returning input coord as fallback", response.ErrorText());
        return VuskLocation(coord);
    }
    const auto location = Read(response.body, &OSRMNearestResponse::GetLocation);
    if (location) return *location;
    Log::Error(
        "Caught exception while trying to parse location response. Returning input coord. "
        "Exception: {}",
        location.Error());
    return VuskLocation(coord);
}

}  // namespace

void VuskRoutingService::Awake() {
    if (++PerGame<Instances>().count > 1)
        Log::Error(
            "More than one instance of VuskRoutingService should not be in the game. Consider "
            "deleting the VuskRoutingService from the Main scene and rely on the "
            "GameLogicInstaller which has been added lately to instantiate this object.");
}

void VuskRoutingService::Initialize() {
    // The hub is optional: without one, only the title data event is subscribed.
    if (GameController* hub = gameController.Find()) {
        for (Event<>* changed : {&hub->OnStartTwoLetterCountryCodeChanged,
                                 &hub->OnStartRegionNameChanged, &hub->OnStartCountryNameChanged})
            changed->Subscribe(this, &VuskRoutingService::OnStartLocationChanged);
    }
    titleData->OnDataLoaded.Subscribe(this, &VuskRoutingService::OnTitleDataLoaded);
}

void VuskRoutingService::GetRouteAsync(std::vector<Vector2d> waypoints, RouteCallback callback) {
    StartRoutine(RequestRoute(std::move(waypoints), std::move(callback)));
}

void VuskRoutingService::GetLocationAsync(Vector2d coord, LocationCallback callback) {
    StartRoutine(RequestLocation(coord, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
Routine VuskRoutingService::RequestRoute(std::vector<Vector2d> waypoints, RouteCallback callback) {
    // Asks for GeoJSON coordinates, since OSRM otherwise sends the geometry as an encoded
    // polyline.
    const std::string url =
        fmt::format("{}/route/v1/driving/{}?geometries=geojson", BaseUrl(), ToUrlText(waypoints));
    Pending<HttpResponse> answer;
    http->Send(this, {.url = url, .timeoutSeconds = WwwTimeoutSeconds}, answer.Callback());
    const HttpResponse response = co_await answer;
    // The waypoints are moved only here, after the URL was built from them, as RouteOf may have to
    // return them.
    InvokeSafe(callback, RouteOf(response, url, std::move(waypoints)));
}

Routine VuskRoutingService::RequestLocation(Vector2d coord, LocationCallback callback) {
    // A single point gives one coordinate pair without a ";", the form the nearest service takes.
    const std::string url = fmt::format("{}/nearest/v1/driving/{}", BaseUrl(), ToUrlText({coord}));
    Pending<HttpResponse> answer;
    http->Send(this, {.url = url, .timeoutSeconds = WwwTimeoutSeconds}, answer.Callback());
    const HttpResponse response = co_await answer;
    InvokeSafe(callback, LocationOf(response, coord));
}

}  // namespace vusk
