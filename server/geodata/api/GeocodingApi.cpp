/*
 * Answers reverse geocoding in two formats. Both handlers read a position, project it, ask the
 * dataset's Geocoder for an address and write that as JSON. MapService gives a list of nested
 * features, Nominatim one flat object. Region and country come from the dataset's summary, so they
 * are the same for every address of a map.
 */
#include "server/geodata/api/GeocodingApi.h"

#include <fmt/format.h>

#include "platform/base/Text.h"
#include "platform/net/JsonMapping.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/api/Wire.h"
#include "server/geodata/search/Geocoder.h"

namespace vusk::server::GeocodingApi {
namespace {

// Raises ASCII letters at the start and after a space: "new zealand" becomes "New Zealand", but
// "guinea-bissau" becomes "Guinea-bissau". Bytes of other letters are left as they are.
std::string Capitalised(std::string name) {
    for (size_t i = 0; i < name.size(); ++i) {
        if ((i == 0 || name[i - 1] == ' ') && name[i] >= 'a' && name[i] <= 'z')
            name[i] += 'A' - 'a';
    }
    return name;
}

/// The address first, then ever larger places. Readers pick them by position, so none is left out.
Json FeaturesOf(const Geocoder::Address& address, const Dataset::Summary& about) {
    // Suburb and city each fill two levels, as the address has no finer division.
    const std::pair<std::string_view, std::string> places[] = {
        {"address", address.street},
        {"neighborhood", address.suburb},
        {"locality", address.suburb},
        {"place", address.city},
        {"district", address.city},
        {"region", about.region},
        {"country", Capitalised(about.country.name)},
    };
    // Holds all seven places at first. Each pass below takes the front one as its feature and
    // leaves the larger ones as that feature's context, so the address gets six and the country
    // none. The order must therefore match that of places.
    Json context = Json::array();
    for (const auto& [type, name] : places)
        context.push_back({{"id", fmt::format("{}.{}", type, address.id)}, {"text", name}});
    // Set before the loop copies from context, so that the code appears in the country's own
    // feature and wherever the country is context.
    context.back()["short_code"] = Text::ToLower(about.country.code);

    Json features = Json::array();
    for (const auto& [type, name] : places) {
        Json feature = context.front();
        context.erase(0);
        feature["type"] = "Feature";
        feature["place_type"] = Json::array({type});
        feature["center"] = Wire::LonLat(address.point);
        feature["geometry"] = {{"type", "Point"}, {"coordinates", Wire::LonLat(address.point)}};
        feature["context"] = context;
        features.push_back(std::move(feature));
    }
    // The house number belongs to the address alone, which is the first feature.
    if (!address.houseNumber.empty()) features.front()["address"] = address.houseNumber;
    return features;
}

}  // namespace

HttpResponse MapService(const Dataset& dataset, const HttpRequest& request) {
    // Longitude comes first here: "13.4,52.5.json" is read as longitude 13.4 and latitude 52.5.
    const auto position =
        Wire::ParseLonLat(Text::Replace(Wire::LastPathSegment(request), ".json", ""));
    if (!position)
        return Wire::Answer(
            422, Json::object({{"message", "The query must be a longitude and a latitude."}}));
    const auto address = dataset.Addresses().Find(Project(*position));
    // A valid position without an address is no error: it gets status 200 and an empty list of
    // features.
    return Wire::Answer(
        200, {{"type", "FeatureCollection"},
              {"query", {position->lon, position->lat}},
              {"features", address ? FeaturesOf(*address, dataset.About()) : Json::array()},
              {"attribution", dataset.About().credit}});
}

HttpResponse Nominatim(const Dataset& dataset, const HttpRequest& request) {
    const auto position =
        Wire::ParsePosition(request.Query("lat").value_or(""), request.Query("lon").value_or(""));
    if (!position)
        return Wire::Answer(
            400, Json::object({{"error", {{"code", 400}, {"message", "Need coordinates."}}}}));
    const auto address = dataset.Addresses().Find(Project(*position));
    // Finding nothing is told by an "error" member under status 200, while a malformed position
    // gets 400.
    if (!address) return Wire::Answer(200, Json::object({{"error", "Unable to geocode"}}));

    const Dataset::Summary& about = dataset.About();
    const std::pair<std::string, std::string> parts[] = {
        {"house_number", address->houseNumber},
        {"road", address->street},
        {"suburb", address->suburb},
        {"city", address->city},
        {"state", about.region},
        {"country", Capitalised(about.country.name)},
    };
    Json details;
    std::vector<std::string> names;
    // Unlike in FeaturesOf, empty parts are dropped, from the details as well as from the display
    // name. The order of parts is the order of the display name, from the house number to the
    // country.
    for (const auto& [key, name] : parts) {
        if (name.empty()) continue;
        details[key] = name;
        names.push_back(name);
    }
    details["country_code"] = Text::ToLower(about.country.code);
    // The answer gives the position of the address found, which can differ from the one asked for.
    const LatLon found = Unproject(address->point);
    return Wire::Answer(200, {{"place_id", address->id},
                              {"licence", about.credit},
                              {"lat", fmt::format("{:.7f}", found.lat)},
                              {"lon", fmt::format("{:.7f}", found.lon)},
                              {"display_name", Text::Join(names, ", ")},
                              {"address", details}});
}

}  // namespace vusk::server::GeocodingApi
