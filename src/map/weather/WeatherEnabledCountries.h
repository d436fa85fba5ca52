#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/import/GoogleSheetsObject.h"
#include "platform/net/Json.h"

namespace vusk {

/// The countries that have no weather, or the only ones that have.
struct WeatherCountriesEnabledDisabled {
    bool isExclusionList = true;
    /// Two letters in lower case.
    std::vector<std::string> countryCodes;

    bool IsEnabled(std::string_view countryCode) const;
    void MapJson(JsonFields& field);
};

/// Where the weather service runs: as the title data says, or else as the game was shipped.
class WeatherEnabledCountries final : public VUSKGoogleSheetsObject {
public:
    const WeatherCountriesEnabledDisabled& GetWeatherCountriesEnabledDisabled();
    /// A list that cannot be read is logged, and the previous one stays.
    void LoadFromJson(std::string_view json);

    /// Fills the list and `serializedJson` from rows of a code, two other cells and a truth value.
    Result<> DownloadData() override;
    Result<> UploadAllData() override;

    std::string serializedJson;

private:
    std::optional<WeatherCountriesEnabledDisabled> weatherCountriesEnabledDisabled;
};

}  // namespace vusk
