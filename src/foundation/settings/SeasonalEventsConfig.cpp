#include "foundation/settings/SeasonalEventsConfig.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

std::string SeasonalEvent::ToString() const {
    return fmt::format("SeasonalEvent(Id: {})", id.value_or(""));
}

void SeasonalEvent::MapJson(JsonFields& field) {
    field("Id", id);
    field("Description", description);
    field("StartTimeUtc", startTimeUtc);
    field("EndTimeUtc", endTimeUtc);
}

std::string SeasonalEventsConfig::ToString() const {
    return fmt::format("SeasonalEventsConfig(seasonalEvent: {})",
                       seasonalEvent ? seasonalEvent->ToString() : "");
}

void SeasonalEventsConfig::MapJson(JsonFields& field) {
    field("isSeasonalEventLive", isSeasonalEventLive);
    field("seasonalEvent", seasonalEvent);
}

}  // namespace vusk
