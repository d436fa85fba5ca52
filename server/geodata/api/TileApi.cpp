/*
 * Turns a tile's address into its bytes, either a drawn picture or a vector tile of points of
 * interest. Both handlers read the tile from the end of the path first, and numbers that name no
 * valid tile get the same 404. Everything else comes from the dataset, which is only read.
 */
#include "server/geodata/api/TileApi.h"

#include <QBuffer>

#include "platform/base/Text.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/api/Wire.h"
#include "server/geodata/tiles/TileRenderer.h"
#include "server/geodata/tiles/VectorTile.h"

namespace vusk::server::TileApi {
namespace {

constexpr int JpegQuality = 90;
/// For PNG the quality only trades size for time; this is zlib's quickest level.
constexpr int PngQuality = 89;

/// The tile of a path that ends in "{z}/{x}/{y}" and perhaps a suffix.
std::optional<TileId> TileOf(const std::vector<std::string>& path) {
    const std::string& last = path.back();
    const auto zoom = Text::ParseInt(path.end()[-3]);
    const auto x = Text::ParseInt(path.end()[-2]);
    const auto y = Text::ParseInt(last.substr(0, last.find_first_of("@.")));
    if (!zoom || !x || !y) return std::nullopt;
    const TileId tile{*zoom, *x, *y};
    return tile.IsValid() ? std::optional(tile) : std::nullopt;
}

TileLook LookOf(std::string_view style) {
    // Dark is tested first, so a style that contains both words is dark.
    if (Text::Contains(style, "dark")) return TileLook::Dark;
    return Text::Contains(style, "sat") ? TileLook::Satellite : TileLook::Light;
}

HttpResponse NoSuchTile() {
    return Wire::Answer(404, "application/json", R"({"message":"Tile not found"})");
}

}  // namespace

HttpResponse Raster(const Dataset& dataset, const HttpRequest& request) {
    // Counted from the end, {y} is 1, {x} 2, {z} 3, "256" 4, "tiles" 5 and the style 6, so
    // whatever comes before the style does not matter.
    constexpr int StyleFromEnd = 6;
    const auto path = Text::Split(request.Path(), '/');
    const auto tile = TileOf(path);
    if (!tile || path.size() < StyleFromEnd) return NoSuchTile();
    const TileLook look = LookOf(path.end()[-StyleFromEnd]);
    const QImage image =
        dataset.Tiles().Render(*tile, look, Text::Contains(path.back(), "@2x") ? 2 : 1);

    // Picks the encoder, its quality and the content type together, because the three have to
    // agree.
    const bool isPhoto = look == TileLook::Satellite;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!image.save(&buffer, isPhoto ? "JPEG" : "PNG", isPhoto ? JpegQuality : PngQuality)) {
        return Wire::Answer(500, "text/plain", "The tile could not be encoded.");
    }
    return Wire::Answer(200, isPhoto ? "image/jpeg" : "image/png", bytes.toStdString());
}

HttpResponse Vector(const Dataset& dataset, const HttpRequest& request) {
    const auto tile = TileOf(Text::Split(request.Path(), '/'));
    if (!tile) return NoSuchTile();
    std::vector<const MapPoi*> pois;
    // A valid tile without any points of interest is still encoded and answered with 200.
    for (const uint32_t poi : dataset.PoiIndex().Query(tile->Bounds()))
        pois.push_back(&dataset.Data().pois[poi]);
    return Wire::Answer(200, "application/vnd.mapbox-vector-tile", EncodeVectorTile(*tile, pois));
}

}  // namespace vusk::server::TileApi
