#pragma once

#include <optional>
#include <string>

#include "map/geo/ICoords.h"
#include "map/poi/POIType.h"
#include "platform/engine/Event.h"
#include "platform/net/Json.h"

namespace vusk {

/// A named place that the player has discovered, such as a park or a school. It is not a part of
/// the save game.
struct PlayerPOI : ICoords {
    /// In characters.
    static constexpr int MaxPOINameLength = 100;

    Vector2d coords;
    POIType poiType = POIType::Undefined;
    std::optional<std::string> debugString;
    std::string name;
    /// False while an operation, a hotspot or a building stands in its way. Not stored.
    bool isVisible = true;

    Vector2d Coords() const override { return coords; }
    void NotifySortingUpdate() const { OnSortingUpdate(); }
    void MapJson(JsonFields& field);

    /// The places of the cells were ranked anew.
    Event<> OnSortingUpdate;
};

}  // namespace vusk
