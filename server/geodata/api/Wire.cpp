/*
 * Builds the answers and reads the positions that the map handlers share. The JSON form of Answer
 * goes through the plain one, and both position readers end in ParsePosition, which keeps the
 * range check in one place.
 */
#include "server/geodata/api/Wire.h"

#include "platform/base/Text.h"
#include "platform/net/JsonMapping.h"

namespace vusk::server::Wire {

HttpResponse Answer(int status, std::string contentType, std::string body) {
    return {.status = status,
            .headers = {{"Content-Type", std::move(contentType)}},
            .body = std::move(body)};
}

HttpResponse Answer(int status, const Json& json) {
    return Answer(status, "application/json; charset=utf-8", DumpJson(json));
}

std::string LastPathSegment(const HttpRequest& request) {
    return Text::Split(request.Path(), '/').back();
}

std::optional<LatLon> ParsePosition(std::string_view lat, std::string_view lon) {
    const auto latitude = Text::ParseDouble(lat);
    const auto longitude = Text::ParseDouble(lon);
    if (!latitude || !longitude) return std::nullopt;
    const LatLon position{*latitude, *longitude};
    return position.IsValid() ? std::optional(position) : std::nullopt;
}

std::optional<LatLon> ParseLonLat(std::string_view text) {
    const auto numbers = Text::Split(text, ',');
    // Swaps the order: "13.4,52.5" is latitude 52.5 and longitude 13.4. A third number makes the
    // text invalid.
    return numbers.size() == 2 ? ParsePosition(numbers[1], numbers[0]) : std::nullopt;
}

Json LonLat(Point point) {
    constexpr double Precision = 1e6;
    const LatLon position = Unproject(point);
    // Rounds by scaling: 13.40495444 becomes 13404954 and then 13.404954, which is about a
    // decimetre on the ground.
    return Json::array({std::round(position.lon * Precision) / Precision,
                        std::round(position.lat * Precision) / Precision});
}

}  // namespace vusk::server::Wire
