/*
 * Routes a request to the local map service whose path prefix it bears. Handle and AnswerSize walk
 * the same table in the same order, so a size always belongs to the endpoint that would answer.
 */
#include "server/geodata/GeodataService.h"

#include "server/geodata/api/GeocodingApi.h"
#include "server/geodata/api/OsrmApi.h"
#include "server/geodata/api/OverpassApi.h"
#include "server/geodata/api/TileApi.h"

namespace vusk::server {
namespace {

struct Endpoint {
    std::string_view pathPrefix;
    HttpResponse (*answer)(const Dataset&, const HttpRequest&);
    /// At least what its answer takes, where that may be larger than a small one.
    std::size_t (*answerSize)(const Dataset&, const HttpRequest&) = nullptr;
};

// The first matching prefix wins, so an entry whose prefix begins with another entry's must stand
// before it. An entry without a third member has no size estimate.
constexpr Endpoint Endpoints[] = {
    {"/tiles/styles/", TileApi::Raster},
    {"/tiles/vector/", TileApi::Vector},
    {"/osrm/route/v1/", OsrmApi::Route},
    {"/osrm/nearest/v1/", OsrmApi::Nearest},
    {"/geocoding/", GeocodingApi::MapService},
    {"/nominatim/reverse", GeocodingApi::Nominatim},
    {"/overpass/api/interpreter", OverpassApi::Buildings, OverpassApi::AnswerSize},
};

}  // namespace

std::optional<HttpResponse> GeodataService::Handle(const HttpRequest& request) {
    const std::string path = request.Path();
    for (const Endpoint& endpoint : Endpoints) {
        if (path.starts_with(endpoint.pathPrefix)) return endpoint.answer(*dataset, request);
    }
    return std::nullopt;
}

std::size_t GeodataService::AnswerSize(const HttpRequest& request) const {
    const std::string path = request.Path();
    for (const Endpoint& endpoint : Endpoints) {
        // 0 stands both for an endpoint without an estimate and for a path that matches nothing.
        if (path.starts_with(endpoint.pathPrefix))
            return endpoint.answerSize ? endpoint.answerSize(*dataset, request) : 0;
    }
    return 0;
}

}  // namespace vusk::server
