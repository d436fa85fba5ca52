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
};

constexpr Endpoint Endpoints[] = {
    {"/tiles/styles/", TileApi::Raster},
    {"/tiles/vector/", TileApi::Vector},
    {"/osrm/route/v1/", OsrmApi::Route},
    {"/osrm/nearest/v1/", OsrmApi::Nearest},
    {"/geocoding/", GeocodingApi::MapService},
    {"/nominatim/reverse", GeocodingApi::Nominatim},
    {"/overpass/api/interpreter", OverpassApi::Buildings},
};

}  // namespace

std::optional<HttpResponse> GeodataService::Handle(const HttpRequest& request) {
    const std::string path = request.Path();
    for (const Endpoint& endpoint : Endpoints) {
        if (path.starts_with(endpoint.pathPrefix)) return endpoint.answer(*dataset, request);
    }
    return std::nullopt;
}

}  // namespace vusk::server
