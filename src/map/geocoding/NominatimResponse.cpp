/*
 * Reads a reverse geocoding reply into an address and a position, and stops with a message at the
 * first thing that is missing: valid JSON, then the address, then both coordinates.
 */
#include "map/geocoding/NominatimResponse.h"

#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

/// The service writes its numbers as texts.
std::optional<double> ReadDegrees(const Json& json, std::string_view key) {
    // A text that is present decides the result; the member is read as a number only when no text
    // was found.
    const auto text = ReadMember<std::string>(json, key);
    return text ? Text::ParseDouble(*text) : ReadMember<double>(json, key);
}

}  // namespace

const std::string& NominatimAddress::GetCityName() const {
    // The county may be blank as well, and then so is the result. The reference points into this
    // address and lives no longer than it.
    return Text::IsBlank(city) ? county : city;
}

void NominatimAddress::MapJson(JsonFields& field) {
    field("house_number", houseNumber);
    field("road", road);
    field("suburb", suburb);
    field("county", county);
    field("city", city);
    field("state", state);
    field("country", country);
    field("country_code", countryCode);
}

Result<NominatimResponse> NominatimResponse::Parse(std::string_view body) {
    const auto json = ParseJson(body);
    if (!json) return Failure{json.Error()};
    const auto address = ReadMember<NominatimAddress>(*json, "address");
    if (!address) return Failure{"The geocoder's reply has no address"};
    const auto lat = ReadDegrees(*json, "lat");
    const auto lon = ReadDegrees(*json, "lon");
    if (!lat || !lon) return Failure{"The geocoder's reply has no position"};
    // Latitude goes first, the order that the request's URL uses too.
    return NominatimResponse{{*lat, *lon}, *address};
}

}  // namespace vusk
