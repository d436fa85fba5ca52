#pragma once

#include "platform/net/Http.h"

namespace vusk::server {

class Dataset;

/// Answers the two requests of the OSRM HTTP API that the game makes.
namespace OsrmApi {

/// Always gives the full geometry, as GeoJSON.
HttpResponse Route(const Dataset& dataset, const HttpRequest& request);
HttpResponse Nearest(const Dataset& dataset, const HttpRequest& request);

}  // namespace OsrmApi
}  // namespace vusk::server
