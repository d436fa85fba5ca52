#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "server/geodata/data/Geometry.h"

/// What the map services' requests and answers have in common.
namespace vusk::server::Wire {

HttpResponse Answer(int status, std::string contentType, std::string body);
HttpResponse Answer(int status, const Json& json);

std::string LastPathSegment(const HttpRequest& request);
/// Nothing unless both are numbers and together a position on the globe.
std::optional<LatLon> ParsePosition(std::string_view lat, std::string_view lon);
/// Reads "longitude,latitude".
std::optional<LatLon> ParseLonLat(std::string_view text);
/// A GeoJSON position, longitude first, with six decimals.
Json LonLat(Point point);

}  // namespace vusk::server::Wire
