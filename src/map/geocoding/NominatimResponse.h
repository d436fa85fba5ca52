#pragma once

#include <string>
#include <string_view>

#include "platform/base/Vectors.h"
#include "platform/net/Json.h"

namespace vusk {

struct NominatimAddress {
    std::string houseNumber;
    std::string road;
    std::string suburb;
    std::string county;
    std::string city;
    std::string state;
    std::string country;
    std::string countryCode;

    /// The county stands in for a missing city.
    const std::string& GetCityName() const;
    void MapJson(JsonFields& field);
};

/// What the game reads of Nominatim's answer to a reverse request.
struct NominatimResponse {
    /// Fails without an address or a position, which is how the service says "nothing here".
    static Result<NominatimResponse> Parse(std::string_view body);

    Vector2d coords;
    NominatimAddress address;
};

}  // namespace vusk
