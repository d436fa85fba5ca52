/*
 * Asks the map service for a coordinate and turns its reply into a street location and a set of
 * place names, which go to the caller together. The first feature of the reply gives the street,
 * and its context gives the larger places, with features further down the list as a substitute. An
 * empty reply yields the requested coordinates and blank names, so the caller sees invalid
 * features.
 */
#include "map/geocoding/MapBoxReverseGeocodingService.h"

#include "platform/base/Log.h"

namespace vusk {
namespace {

using Feature = MapGeocoder::Feature;
using Reply = std::vector<Feature>;

/// Where the larger places stand in a reply that lists them as features of their own.
enum FeatureIndex : std::size_t { CityPartIndex = 2, CityIndex = 3, RegionIndex = 5 };

// A reply too short for the index gives an empty name: with four features CityIndex (3) is still
// read, but RegionIndex (5) is not.
std::string TextAt(const Reply& reply, FeatureIndex index) {
    return index < reply.size() ? reply[index].text : "";
}

/// From the best match's context, else from the feature at the usual place.
std::string FindName(const Reply& reply, std::string_view kind, FeatureIndex usualIndex) {
    // Needs a reply that is not empty, which GetFeatures checks before it calls.
    const auto& context = reply.front().context;
    const auto entry =
        std::ranges::find_if(context, [kind](const auto& it) { return it.id.starts_with(kind); });
    // An entry without text counts as missing, so it too falls back to the usual place.
    return entry != context.end() && !entry->text.empty() ? entry->text : TextAt(reply, usualIndex);
}

VuskLocation GetLocation(const Reply& reply, Vector2d coords) {
    if (!reply.empty())
        return VuskLocation(reply.front().center, reply.front().text + " " + reply.front().address);
    Log::Warning(
        "Invalid position, unable to retrieve location (for example middle of the ocean): {}",
        coords);
    return VuskLocation(coords);
}

VuskLocationFeatures GetFeatures(const Reply& reply, Vector2d coords) {
    if (reply.empty()) {
        Log::Warning(
            "Invalid position, unable to retrieve features (for example middle of the ocean): {}",
            coords);
        return {};
    }
    VuskLocationFeatures features{.cityName = FindName(reply, "place", CityIndex),
                                  .cityPart = TextAt(reply, CityPartIndex),
                                  .regionName = FindName(reply, "region", RegionIndex)};
    // The last context entry is taken as the country without a look at its id. An empty context
    // leaves the country code blank, which makes the features invalid.
    if (const auto& context = reply.front().context; !context.empty()) {
        features.countryName = context.back().text;
        features.twoLetterCode = context.back().shortCode;
    }
    Log::Info(
        "GetFeatures(pos: {}, foundRegionName: {}, homeBaseCountryName: {}, "
        "homeBaseTwoLetterCode: {})",
        coords, features.regionName, features.countryName, features.twoLetterCode);
    // Runs after the log line, which therefore shows the names as the service spelled them.
    features.Normalize();
    return features;
}

}  // namespace

void MapBoxReverseGeocodingService::SearchForFeaturesAsync(Vector2d coords, Callback callback,
                                                           bool forceEnglishLanguage) {
    // The reply comes after this call has returned, so the lambda holds its own copies of the
    // coordinates and the callback.
    geocoder.Reverse(this, coords, forceEnglishLanguage,
                     [coords, callback = std::move(callback)](const Reply& reply) {
                         const VuskLocation location = GetLocation(reply, coords);
                         const VuskLocationFeatures features = GetFeatures(reply, coords);
                         if (callback) callback(location, features);
                     });
}

}  // namespace vusk
