#pragma once

#include <filesystem>
#include <functional>

#include "platform/base/Result.h"
#include "server/geodata/data/MapData.h"

namespace vusk::server {

/// Hears how much of an import is done, from 0 to 1.
using ImportProgress = std::function<void(double fraction)>;

/// Reads an OpenStreetMap extract (.osm.pbf, or .osm XML).
Result<MapData> ReadOsmFile(const std::filesystem::path& file, const ImportProgress& progress);

}  // namespace vusk::server
