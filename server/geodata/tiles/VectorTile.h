#pragma once

#include <string>
#include <vector>

#include "server/geodata/data/MapData.h"

namespace vusk::server {

/// A vector tile whose layer "poi_label" holds the points, each with "name", "type" and "maki".
std::string EncodeVectorTile(TileId tile, const std::vector<const MapPoi*>& pois);

}  // namespace vusk::server
