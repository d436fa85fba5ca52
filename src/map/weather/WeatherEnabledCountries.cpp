/*
 * Decides country by country whether weather is offered, from a list that either excludes or
 * admits the codes in it. The list comes from JSON passed to LoadFromJson or, failing that, from
 * serializedJson on first use, so serializedJson must be filled before then. DownloadData rebuilds
 * both from sheet rows.
 */
#include "map/weather/WeatherEnabledCountries.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

constexpr std::size_t CodeColumn = 0;
constexpr std::size_t IsEnabledColumn = 3;
constexpr int JsonIndent = 2;

}  // namespace

bool WeatherCountriesEnabledDisabled::IsEnabled(std::string_view countryCode) const {
    // Listed codes must already be in lower case, as only the argument is lowered. An exclusion
    // list holding "fr" refuses "FR" (true != true) and admits "de" (false != true).
    const bool isListed = std::ranges::count(countryCodes, Text::ToLower(countryCode)) > 0;
    return isListed != isExclusionList;
}

void WeatherCountriesEnabledDisabled::MapJson(JsonFields& field) {
    field("IsExclusionList", isExclusionList);
    field("CountryCodes", countryCodes);
}

const WeatherCountriesEnabledDisabled&
WeatherEnabledCountries::GetWeatherCountriesEnabledDisabled() {
    if (!weatherCountriesEnabledDisabled) {
        Log::Warning(
            "Loaded data for WeatherEnabledCountries from serialized SO instead of TitleData - is "
            "the TitleData key not set in Playfab?");
        // Set before parsing, so that if serializedJson cannot be read the default stands: an
        // exclusion list without codes, which enables every country.
        weatherCountriesEnabledDisabled.emplace();
        LoadFromJson(serializedJson);
    }
    return *weatherCountriesEnabledDisabled;
}

void WeatherEnabledCountries::LoadFromJson(std::string_view json) {
    std::optional<WeatherCountriesEnabledDisabled> list;
    if (const auto read = FromJsonText(json, list); !read)
        Log::Error("Failed to load weather enabled countries from json. Exception: {}",
                   read.Error());
    else if (list) weatherCountriesEnabledDisabled = std::move(list);
}

Result<> WeatherEnabledCountries::DownloadData() {
    const auto rows = GetSheetDataByWorksheetRange();
    if (!rows) return Failure{rows.Error()};

    // The sheet gives codes only. The kind of list carries over and decides whether the "false" or
    // the "true" rows are gathered.
    auto list = weatherCountriesEnabledDisabled.value_or(WeatherCountriesEnabledDisabled());
    list.countryCodes.clear();
    for (const SheetRow& row : *rows) {
        const std::string code = Text::ToLower(GetTrimmed(row, CodeColumn).value_or(""));
        const std::string isEnabled = GetTrimmed(row, IsEnabledColumn).value_or("");
        if (Text::EqualsIgnoreCase(isEnabled, list.isExclusionList ? "false" : "true"))
            list.countryCodes.push_back(code);
    }
    serializedJson = ToJson(list).dump(JsonIndent, ' ', false, Json::error_handler_t::replace);
    weatherCountriesEnabledDisabled = std::move(list);
    return {};
}

Result<> WeatherEnabledCountries::UploadAllData() {
    return Failure{"Uploading the weather's countries is not implemented."};
}

}  // namespace vusk
