/*
 * Reads the seasonal events setting from JSON text while tolerating keys in the wrong case. Parse
 * writes a default config as JSON to learn the proper names, respells the given keys after it, and
 * then maps the result onto that config.
 */
#include "foundation/settings/SeasonalEventsConfig.h"

#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

/// The members of `json` that `model` has too, spelt as they are there.
Json SpeltLike(const Json& model, const Json& json) {
    // Plain values and lists pass through unchanged, so keys of objects inside a list keep their
    // spelling.
    if (!model.is_object() || !json.is_object()) return json;
    Json respelt = Json::object();
    for (const auto& given : json.items())
        for (const auto& known : model.items())
            if (Text::EqualsIgnoreCase(given.key(), known.key()))
                respelt[known.key()] = SpeltLike(known.value(), given.value());
    return respelt;
}

}  // namespace

std::string SeasonalEvent::ToString() const {
    // An event without an id prints an empty one.
    return fmt::format("SeasonalEvent(Id: {})", id.value_or(""));
}

void SeasonalEvent::MapJson(JsonFields& field) {
    field("Id", id);
    field("Description", description);
    field("StartTimeUtc", startTimeUtc);
    field("EndTimeUtc", endTimeUtc);
}

Result<SeasonalEventsConfig> SeasonalEventsConfig::Parse(std::string_view text) {
    const auto json = ParseJson(text);
    if (!json) return Failure{json.Error()};

    SeasonalEventsConfig config;
    // The config is turned into the model before FromJson fills it.
    const auto read = FromJson(SpeltLike(ToJson(config), *json), config);
    if (!read) return Failure{read.Error()};
    return config;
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
