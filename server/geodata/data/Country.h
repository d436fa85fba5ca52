#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/geodata/data/Geometry.h"

namespace vusk::server {

/// A country of the game's list of capitals. The geocoders and the routing table take their names
/// from that list, because the game looks a player's country up in all three by name.
struct Country {
    /// The ISO 3166-1 two-letter code, in upper case.
    std::string code;
    /// The English name, in lower case.
    std::string name;

    static const std::vector<Country>& All();
    /// The country of a code in either case.
    static std::optional<Country> FromCode(std::string_view code);
    /// A guess from the nearest city of the system's time-zone table; nothing far from all of them.
    static std::optional<Country> Near(LatLon position);
};

}  // namespace vusk::server
