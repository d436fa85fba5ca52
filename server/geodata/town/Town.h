#pragma once

#include <string_view>

#include "server/geodata/data/MapData.h"

/// An invented market town with its countryside, for playing without a download. It is written as
/// OpenStreetMap elements and read like an extract, and comes out the same every time.
namespace vusk::server::Town {

constexpr std::string_view Name = "Alderbridge";
constexpr std::string_view Region = "England";
constexpr std::string_view CountryCode = "GB";
constexpr LatLon Centre{52.25, -1.4};

MapData Generate();

}  // namespace vusk::server::Town
