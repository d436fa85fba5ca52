#pragma once

#include "platform/net/Http.h"

namespace vusk::server {

class Dataset;

/// Answers reverse-geocoding requests.
namespace GeocodingApi {

/// The map service's "…/{lon},{lat}.json": the address, then each place that it lies in.
HttpResponse MapService(const Dataset& dataset, const HttpRequest& request);
HttpResponse Nominatim(const Dataset& dataset, const HttpRequest& request);

}  // namespace GeocodingApi
}  // namespace vusk::server
