#pragma once

#include <map>
#include <string>

/// The title data that points the game at its map services.
namespace vusk::server::MapTitleData {

/// The values for the local services under `baseUrl`.
std::map<std::string, std::string> For(const std::string& baseUrl);

/// The routing table, in which one OSRM server serves every country.
std::string RoutingTable(const std::string& endpoint);

}  // namespace vusk::server::MapTitleData
