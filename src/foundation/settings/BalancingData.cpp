/*
 * Keeps a balancing table in two forms that are filled together: whole rows for FindData, and the
 * bare texts from which the typed getters take their values. A getter that finds no usable value
 * reports it and returns the default.
 */
#include "foundation/settings/BalancingData.h"

#include "platform/base/Log.h"

namespace vusk {

void BalancingData::LoadBalancingParameters(const GameSettings& parameters) {
    // Rows of an earlier table must not outlive a reload; the texts are replaced as a whole below.
    allParametersMap.clear();
    SettingValues::ByKey<std::string> texts;
    for (const GameSettingsData& row : parameters) {
        // Assigning through the key lets a later row replace an earlier one in both maps alike.
        allParametersMap[row.keyname] = row;
        texts[row.keyname] = row.keyvalue;
    }
    values = SettingValues(std::move(texts));
}

const GameSettingsData* BalancingData::FindData(std::string_view key) const {
    const auto row = allParametersMap.find(key);
    // The pointer leads into the map, so it must not be kept across another load.
    return row == allParametersMap.end() ? nullptr : &row->second;
}

std::string BalancingData::GetString(std::string_view key, std::string_view defaultValue,
                                     bool showWarning) const {
    const std::string* text = values.FindText(key);
    if (!text) ReportUnusable(key, "string", showWarning);
    return text ? *text : std::string(defaultValue);
}

bool BalancingData::GetBool(std::string_view key, bool defaultValue, bool showWarning) const {
    const auto value = values.FindBool(key);
    if (!value) ReportUnusable(key, "bool", showWarning);
    return value.value_or(defaultValue);
}

int BalancingData::GetInt(std::string_view key, int defaultValue, bool showWarning) const {
    const auto value = values.FindInt(key);
    // With the text "abc" and a default of 3 this logs an error, then a warning, and returns 3.
    if (!value) ReportUnusable(key, "int", showWarning);
    return value.value_or(defaultValue);
}

double BalancingData::GetDouble(std::string_view key, double defaultValue, bool showWarning) const {
    const auto value = values.FindDouble(key);
    if (!value) ReportUnusable(key, "double", showWarning);
    return value.value_or(defaultValue);
}

void BalancingData::ReportUnusable(std::string_view key, std::string_view type,
                                   bool showWarning) const {
    // A text that exists here has failed to parse, which is logged even if the reader waived the
    // warning. A missing key skips this.
    if (const std::string* text = values.FindText(key))
        Log::Error("Failed to parse {}: {}, value: {}", type, key, *text);
    if (showWarning) Log::Warning("Balancing parameter key not found or value invalid: {}", key);
}

}  // namespace vusk
