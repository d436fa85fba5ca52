#pragma once

#include <map>
#include <string>

/// The title data that points the game at its map services.
namespace vusk::server::MapTitleData {

/// The values for the local services under `baseUrl`.
std::map<std::string, std::string> For(const std::string& baseUrl);

/// The values by which one OSRM server serves every country.
std::map<std::string, std::string> ForRouting(const std::string& endpoint);

/// The value of "MapboxStyleConfig" for three style ids.
std::string StyleConfig(const std::string& light, const std::string& dark,
                        const std::string& satellite);

}  // namespace vusk::server::MapTitleData
