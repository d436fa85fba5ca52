/*
 * Checks, normalizes and prints the names that a geocoder found for a place.
 */
#include "map/geocoding/VuskLocationFeatures.h"

#include "platform/base/Text.h"

namespace vusk {

bool VuskLocationFeatures::IsValid(const std::optional<VuskLocationFeatures>& features) {
    // A blank code fails even if the other names are filled in, since the code alone decides.
    return features && !Text::IsBlank(features->twoLetterCode);
}

// The city and its part keep the geocoder's spelling.
void VuskLocationFeatures::Normalize() {
    regionName = Text::ToLower(regionName);
    countryName = Text::ToLower(countryName);
    twoLetterCode = Text::ToUpper(twoLetterCode);
}

std::string VuskLocationFeatures::ToString() const {
    return fmt::format(
        "VuskLocationContext(City: {}, CityPart: {}, CountryName: {}, TwoLetterCode: {})", cityName,
        cityPart, countryName, twoLetterCode);
}

}  // namespace vusk
