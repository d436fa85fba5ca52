#pragma once

#include "platform/net/Http.h"

namespace vusk::server {

class Dataset;

/// Answers requests for map tiles.
namespace TileApi {

/// "…/{style}/tiles/256/{z}/{x}/{y}", with "@2x" at the end for twice the pixels. A style whose
/// identifier contains "dark" or "sat" is the dark or the satellite look, any other the light one.
HttpResponse Raster(const Dataset& dataset, const HttpRequest& request);

/// "…/{z}/{x}/{y}.vector.pbf": a vector tile with the layer "poi_label".
HttpResponse Vector(const Dataset& dataset, const HttpRequest& request);

}  // namespace TileApi
}  // namespace vusk::server
