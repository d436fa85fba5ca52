#pragma once

#include <optional>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/net/Json.h"

namespace vusk {

/// An event that adds operations and hotspots of its own for a while. The dates are only carried.
struct SeasonalEvent {
    std::optional<std::string> id;
    std::optional<std::string> description;
    DateTime startTimeUtc;
    DateTime endTimeUtc;

    bool IsValid() const { return id && !id->empty(); }
    std::string ToString() const;
    void MapJson(JsonFields& field);
};

/// What the title data says about the current seasonal event.
struct SeasonalEventsConfig {
    bool isSeasonalEventLive = false;
    std::optional<SeasonalEvent> seasonalEvent = SeasonalEvent{};

    /// Operators write it by hand, so the names of its members may be in any letter case.
    static Result<SeasonalEventsConfig> Parse(std::string_view text);

    /// The id alone decides; neither the live flag nor the dates do.
    bool HasValidEvent() const { return seasonalEvent && seasonalEvent->IsValid(); }
    std::string ToString() const;
    void MapJson(JsonFields& field);
};

}  // namespace vusk
