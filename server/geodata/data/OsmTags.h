#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "server/geodata/data/MapData.h"

namespace vusk::server {

struct OsmTag {
    std::string_view key;
    std::string_view value;
};

using OsmTags = std::span<const OsmTag>;

/// Reads the meaning of OpenStreetMap tags.
namespace Tagging {

enum class Traffic : uint8_t { BothWays, Forward, Backward };

/// The value of a key, or the empty text.
std::string_view Value(OsmTags tags, std::string_view key);
/// Whether a key is present with any value but "no".
bool Has(OsmTags tags, std::string_view key);

std::optional<LineKind> LineKindOf(OsmTags tags);
std::optional<AreaKind> AreaKindOf(OsmTags tags);
std::optional<PoiClass> PoiClassOf(OsmTags tags);
std::optional<SettlementKind> SettlementKindOf(OsmTags tags);
bool IsDrivable(LineKind kind, OsmTags tags);
Traffic TrafficOf(OsmTags tags);

}  // namespace Tagging
}  // namespace vusk::server
