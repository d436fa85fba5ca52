/*
 * Packs map points into the bytes of one Mapbox vector tile. EncodeVectorTile opens the message on
 * a string, AddLayer nests a single layer in it, and AddFeature nests one feature per point in
 * that. Features refer to their texts by index, so a Values table fills up while they are written
 * and follows them into the layer.
 */
#include "server/geodata/tiles/VectorTile.h"

#include <protozero/pbf_builder.hpp>

#include <array>
#include <map>

namespace vusk::server {
namespace {

// The fields of the vector tile format, version 2.
enum class TileField : protozero::pbf_tag_type { Layer = 3 };
enum class LayerField : protozero::pbf_tag_type {
    Name = 1,
    Feature = 2,
    Key = 3,
    Value = 4,
    Extent = 5,
    Version = 15
};
enum class FeatureField : protozero::pbf_tag_type { Id = 1, Tags = 2, Type = 3, Geometry = 4 };
enum class ValueField : protozero::pbf_tag_type { Text = 1 };

constexpr uint32_t Version = 2;
constexpr uint32_t Extent = 4096;
constexpr int PointType = 1;
// A geometry command keeps its id in the low three bits and its count above them: move-to has id 1
// and runs once, so 1 | 1 << 3 = 9.
constexpr uint32_t MoveToOnce = 9;
// The order matters, since AddFeature refers to these by the positions 0, 1 and 2.
constexpr std::array Keys{"name", "type", "maki"};

/// A layer's property values, each stored once.
struct Values {
    uint32_t IndexOf(std::string_view text) {
        // A new text gets the size before insertion as its index: 0, then 1, and a repeat gets its
        // old one back. Only views are kept, so the texts must outlive the table.
        const auto [entry, isNew] = indexes.try_emplace(text, texts.size());
        if (isNew) texts.push_back(text);
        return entry->second;
    }

    std::map<std::string_view, uint32_t> indexes;
    std::vector<std::string_view> texts;
};

void AddFeature(protozero::pbf_builder<LayerField>& layer, const MapPoi& poi, const Box& bounds,
                Values& values) {
    // Both axes are scaled by the width, which takes the box to be square. The middle of the tile
    // becomes 2048, 2048.
    const Point point = (poi.point - bounds.min) * (Extent / bounds.Size().x);
    const auto encode = [](double value) {
        return protozero::encode_zigzag32(static_cast<int32_t>(std::lround(value)));
    };
    const std::array geometry{MoveToOnce, encode(point.x), encode(point.y)};
    const std::array tags{0u, values.IndexOf(poi.name),
                          1u, values.IndexOf(poi.poiClass.type),
                          2u, values.IndexOf(poi.poiClass.maki)};
    protozero::pbf_builder<FeatureField> feature(layer, LayerField::Feature);
    feature.add_uint64(FeatureField::Id, static_cast<uint64_t>(poi.id));
    feature.add_packed_uint32(FeatureField::Tags, tags.begin(), tags.end());
    feature.add_enum(FeatureField::Type, PointType);
    feature.add_packed_uint32(FeatureField::Geometry, geometry.begin(), geometry.end());
}

void AddLayer(protozero::pbf_builder<TileField>& tile, const Box& bounds,
              const std::vector<const MapPoi*>& pois) {
    protozero::pbf_builder<LayerField> layer(tile, TileField::Layer);
    layer.add_uint32(LayerField::Version, Version);
    layer.add_string(LayerField::Name, "poi_label");
    layer.add_uint32(LayerField::Extent, Extent);
    Values values;
    for (const MapPoi* poi : pois) AddFeature(layer, *poi, bounds, values);
    for (const char* key : Keys) layer.add_string(LayerField::Key, key);
    for (const std::string_view text : values.texts) {
        protozero::pbf_builder<ValueField> value(layer, LayerField::Value);
        value.add_string(ValueField::Text, text.data(), text.size());
    }
}

}  // namespace

std::string EncodeVectorTile(TileId tile, const std::vector<const MapPoi*>& pois) {
    std::string bytes;
    protozero::pbf_builder<TileField> message(bytes);
    AddLayer(message, tile.Bounds(), pois);
    return bytes;
}

}  // namespace vusk::server
