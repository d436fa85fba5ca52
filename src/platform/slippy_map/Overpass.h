#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vusk {
class Owner;
}

/// OpenStreetMap's query service, at the setting "mapOverpassUrl"; by default the local server's.
namespace vusk::Overpass {

/// The callback gets the answer's XML, or none after a failure, which is logged.
void Query(const Owner* owner, const std::string& query,
           std::function<void(const std::optional<std::string>&)> callback);

}  // namespace vusk::Overpass
