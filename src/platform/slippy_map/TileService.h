#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Inject.h"
#include "platform/slippy_map/Mercator.h"

namespace vusk {

class Settings;

/// Where the map's tiles come from. All of it is read from the settings, and by default points at
/// the local server:
///
/// - "mapTileHost" and "mapVectorTileHost": scheme, host and any leading path of the two services;
/// - "mapTileUrl" and "mapVectorTileUrl": whole templates in place of the usual ones;
/// - "mapAccount", "mapKey" and "mapSkuToken": who owns the styles, who asks, and who is billed.
class TileService {
public:
    /// Besides the tile it names "{userid}", "{mapid}", "{accesstoken}" and "{skutoken}".
    std::string RasterUrlPattern() const;
    std::string VectorTileUrl(TileId tile) const;

    std::string Account() const;
    std::string Key() const;
    std::string SkuToken() const;

    /// Fills in "{z}", "{x}" and "{y}".
    static std::string UrlOf(std::string_view pattern, TileId tile);

private:
    Inject<Settings> settings;
};

}  // namespace vusk
