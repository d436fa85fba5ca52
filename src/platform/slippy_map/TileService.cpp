/*
 * Builds tile addresses from settings, each with a fallback. A whole template wins over a host,
 * and a host over the server's own address. Raster addresses leave here as patterns with their
 * placeholders, whereas vector addresses are filled in completely.
 */
#include "platform/slippy_map/TileService.h"

#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/net/Http.h"

namespace vusk {
namespace {

constexpr const char* RasterPath =
    "/styles/v1/{userid}/{mapid}/tiles/256/{z}/{x}/{y}"
    "?events=true&access_token={accesstoken}&sku={skutoken}";
constexpr const char* VectorPath =
    "/v4/mapbox.mapbox-terrain-v2,mapbox.mapbox-streets-v8/{z}/{x}/{y}.vector.pbf"
    "?access_token={accesstoken}&sku={skutoken}";

}  // namespace

std::string TileService::RasterUrlPattern() const {
    const std::string host = settings->Get("mapTileHost", settings->Get("serverUrl") + "/tiles");
    return settings->Get("mapTileUrl", host + RasterPath);
}

std::string TileService::VectorTileUrl(TileId tile) const {
    const std::string host =
        settings->Get("mapVectorTileHost", settings->Get("serverUrl") + "/tiles/vector");
    // The tile's numbers go in before the key and the token, so those texts are not searched for
    // "{z}", "{x}" or "{y}". Both are encoded because they stand in the query.
    const std::string url = UrlOf(settings->Get("mapVectorTileUrl", host + VectorPath), tile);
    return Text::Replace(Text::Replace(url, "{accesstoken}", UrlEncode(Key())), "{skutoken}",
                         UrlEncode(SkuToken()));
}

std::string TileService::Account() const {
    return settings->Get("mapAccount", "vusk");
}

std::string TileService::Key() const {
    return settings->Get("mapKey");
}

std::string TileService::SkuToken() const {
    return settings->Get("mapSkuToken", "unbilled");
}

// For zoom 3, x 4 and y 2, "/{z}/{x}/{y}" becomes "/3/4/2".
std::string TileService::UrlOf(std::string_view pattern, TileId tile) {
    std::string url = Text::Replace(pattern, "{z}", std::to_string(tile.zoom));
    url = Text::Replace(url, "{x}", std::to_string(tile.x));
    return Text::Replace(url, "{y}", std::to_string(tile.y));
}

}  // namespace vusk
