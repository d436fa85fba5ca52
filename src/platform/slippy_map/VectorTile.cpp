/*
 * Decodes a tile's protocol-buffer bytes into layers, features and text properties. `Decode`
 * unpacks gzip if need be and passes each layer message to `ReadLayer`, which gathers the keys and
 * values before `ReadFeature` resolves them and `ReadGeometry` replays the drawing commands. A
 * malformed part fails the whole tile, while unknown fields are skipped.
 */
#include "platform/slippy_map/VectorTile.h"

#include <protozero/pbf_reader.hpp>

#include "platform/base/Gzip.h"
namespace vusk {
namespace {

using protozero::pbf_reader;
using protozero::tag_and_type;
using Words = std::vector<std::uint32_t>;

constexpr auto Varint = protozero::pbf_wire_type::varint;
constexpr auto Bytes = protozero::pbf_wire_type::length_delimited;
// The most a gzipped tile may unpack to, 32 MiB.
constexpr std::size_t LargestTileBytes = 32 << 20;

// The field numbers of the format's messages.
enum TileField { TileLayer = 3 };
// The numbers count up from the first, so the order matters: `LayerExtent` is 5.
enum LayerField { LayerName = 1, LayerFeature, LayerKey, LayerValue, LayerExtent };
enum FeatureField { FeatureId = 1, FeatureTags, FeatureGeometry = 4 };
enum ValueField { AsText = 1, AsFloat, AsDouble, AsInt, AsUnsigned, AsSigned, AsBool };
enum Command { MoveTo = 1, LineTo = 2, ClosePath = 7 };

// The first field of a known number and wire type decides. A value without one becomes empty text.
std::string ReadValue(pbf_reader value) {
    while (value.next()) {
        switch (value.tag_and_type()) {
        case tag_and_type(AsText, Bytes): return value.get_string();
        case tag_and_type(AsFloat, protozero::pbf_wire_type::fixed32):
            return fmt::to_string(value.get_float());
        case tag_and_type(AsDouble, protozero::pbf_wire_type::fixed64):
            return fmt::to_string(value.get_double());
        case tag_and_type(AsInt, Varint): return fmt::to_string(value.get_int64());
        case tag_and_type(AsUnsigned, Varint): return fmt::to_string(value.get_uint64());
        case tag_and_type(AsSigned, Varint): return fmt::to_string(value.get_sint64());
        case tag_and_type(AsBool, Varint): return value.get_uint64() != 0 ? "true" : "false";
        default: value.skip();
        }
    }
    return {};
}

Words ReadWords(pbf_reader& message) {
    const auto packed = message.get_packed_uint32();
    Words words;
    for (const std::uint32_t word : packed) words.push_back(word);
    return words;
}

/// Wraps round instead of overflowing.
int Moved(int position, std::uint32_t zigzagStep) {
    // Zigzag steps alternate in sign: 1, 2, 3 and 4 mean -1, 1, -2 and 2. The sum is made in 64
    // bits and then cut to 32.
    return static_cast<int>(std::int64_t{position} + protozero::decode_zigzag32(zigzagStep));
}

// A command word holds the command in its low 3 bits and a repeat count above them. 9, 4, 4 moves
// to (2, 2); 18, 0, 16, 16, 0 draws two lines, to (2, 10) and (10, 10); 15 closes the ring with
// (2, 2) again.
bool ReadGeometry(const Words& words, std::vector<std::vector<VectorTile::Point>>& parts) {
    VectorTile::Point cursor;
    for (std::size_t at = 0; at < words.size();) {
        const std::uint32_t command = words[at] & 7U;
        const std::size_t count = words[at++] >> 3U;
        // Until a `MoveTo` has begun a part, there is nothing to extend or close. This check also
        // keeps `parts.back()` valid below.
        if (command != MoveTo && parts.empty()) return false;
        if (command == ClosePath) {
            // The cursor stays at the last corner, so the next step counts from there and not from
            // the ring's start.
            parts.back().push_back(parts.back().front());
            continue;
        }
        // Each repeat takes two words. `at` never exceeds the size here, so the subtraction cannot
        // wrap.
        if ((command != MoveTo && command != LineTo) || count * 2 > words.size() - at) return false;
        for (std::size_t i = 0; i < count; ++i, at += 2) {
            cursor = {Moved(cursor.x, words[at]), Moved(cursor.y, words[at + 1])};
            // Each point of a repeated `MoveTo` starts its own part, so a group of points becomes
            // parts of one point each.
            if (command == MoveTo) parts.emplace_back();
            parts.back().push_back(cursor);
        }
    }
    return true;
}

/// Features refer to their layer's keys and values by position.
struct Dictionary {
    std::vector<std::string> keys;
    std::vector<std::string> values;
};

bool ReadFeature(pbf_reader message, const Dictionary& dictionary, VectorTile::Feature& feature) {
    Words tags;
    Words geometry;
    while (message.next()) {
        switch (message.tag_and_type()) {
        case tag_and_type(FeatureId, Varint): feature.id = message.get_uint64(); break;
        case tag_and_type(FeatureTags, Bytes): tags = ReadWords(message); break;
        case tag_and_type(FeatureGeometry, Bytes): geometry = ReadWords(message); break;
        default: message.skip();
        }
    }
    // Tags come in pairs: 0, 2 gives the property `keys[0]` the value `values[2]`. A later pair
    // with the same key replaces the earlier one.
    if (tags.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < tags.size(); i += 2) {
        if (tags[i] >= dictionary.keys.size() || tags[i + 1] >= dictionary.values.size())
            return false;
        feature.properties[dictionary.keys[tags[i]]] = dictionary.values[tags[i + 1]];
    }
    return ReadGeometry(geometry, feature.geometry);
}

bool ReadLayer(pbf_reader message, VectorTile::Layer& layer) {
    Dictionary dictionary;
    // Features wait until the whole layer is read, since their keys and values may come after
    // them. The readers only point into the tile's bytes.
    std::vector<pbf_reader> features;
    while (message.next()) {
        switch (message.tag_and_type()) {
        case tag_and_type(LayerName, Bytes): layer.name = message.get_string(); break;
        case tag_and_type(LayerFeature, Bytes): features.push_back(message.get_message()); break;
        case tag_and_type(LayerKey, Bytes): dictionary.keys.push_back(message.get_string()); break;
        case tag_and_type(LayerValue, Bytes):
            dictionary.values.push_back(ReadValue(message.get_message()));
            break;
        case tag_and_type(LayerExtent, Varint): layer.extent = message.get_int32(); break;
        default: message.skip();
        }
    }
    // An extent of zero or less is refused. `ReadFeature` takes a copy of the reader, because
    // reading moves it on, and the first bad feature ends the loop.
    return layer.extent > 0 && std::ranges::all_of(features, [&](const pbf_reader& feature) {
               return ReadFeature(feature, dictionary, layer.features.emplace_back());
           });
}

}  // namespace

const std::string* VectorTile::Feature::Find(std::string_view key) const {
    // The map's `std::less<>` allows a search by view, without building a string.
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : &found->second;
}

Result<VectorTile> VectorTile::Decode(TileId id, std::string_view bytes) {
    // Declared out here because `bytes` may view it until the layers are read.
    Result<std::string> unpacked;
    // These two bytes open every gzip stream.
    if (bytes.starts_with("\x1F\x8B")) {
        unpacked = Gzip::Inflate(bytes, LargestTileBytes);
        if (!unpacked) return Failure{unpacked.Error()};
        bytes = *unpacked;
    }

    VectorTile tile{.id = id};
    // The reader throws on broken or cut-off input; that becomes a `Failure` here.
    try {
        for (pbf_reader message(bytes.data(), bytes.size()); message.next(TileLayer, Bytes);)
            if (!ReadLayer(message.get_message(), tile.layers.emplace_back()))
                return Failure{"A layer of the tile is malformed."};
    } catch (const protozero::exception& error) {
        return Failure{error.what()};
    }
    return tile;
}

// The first layer of that name wins. The pointer lasts only as long as the tile's layers stay
// unchanged.
const VectorTile::Layer* VectorTile::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers, name, &Layer::name);
    return found == layers.end() ? nullptr : &*found;
}

}  // namespace vusk
