/*
 * Turns a list of capitals into positions that can be looked up by country code and name. A row
 * carries its coordinates both as text and as numbers: the lookup map is built from the numbers,
 * while the JSON form carries the texts, so rows read from JSON must be parsed before they can be
 * mapped. The map is a cache beside the list. The first lookup fills it, and after a direct change
 * to the list it has to be generated again; merging does that itself as its last step.
 */
#include "foundation/config/assets/CountryCapitalsGeoCoordinates.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/config/tables/TableReader.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

using Capital = CountryCapitalGeoCoordinate;

Result<> Save(const std::vector<Capital>& capitals, const std::filesystem::path& file) {
    constexpr int Indent = 2;
    return WriteFile(file, DumpJson(ToJson(capitals), Indent));
}

// Both texts are parsed before either number is stored, so a failure leaves the row's doubles as
// they were.
Result<> ParsePosition(Capital& capital) {
    const auto latitude = Text::ParseDouble(capital.capitalLatitude);
    const auto longitude = Text::ParseDouble(capital.capitalLongitude);
    if (!latitude || !longitude)
        return Failure{fmt::format("The capital of {} has no valid position", capital.countryName)};
    capital.capitalLatitudeDouble = *latitude;
    capital.capitalLongitudeDouble = *longitude;
    return {};
}

void LogMatches(const std::vector<std::string>& matches, std::string_view searched,
                std::string_view otherwise) {
    if (matches.empty()) Log::Error("{}", otherwise);
    else
        Log::Info("Found Countries matching input in {} (click to see all) :\n{}", searched,
                  Text::Join(matches, "\n"));
}

}  // namespace

std::string CountryCapitalGeoCoordinate::ToString() const {
    return fmt::format("{} | {} | {} | {}", countryName, capitalLongitudeDouble,
                       capitalLatitudeDouble, countryCode);
}

void CountryCapitalGeoCoordinate::MapColumns(TableRow& column) {
    column("CountryName", countryName);
    column("CapitalLongitude", capitalLongitude);
    // The same cell is read twice, once as text and once as a number, so a row from a table has
    // its doubles without going through ParsePosition.
    column("CapitalLongitude", capitalLongitudeDouble);
    column("CapitalLatitude", capitalLatitude);
    column("CapitalLatitude", capitalLatitudeDouble);
    column("CountryCode", countryCode);
}

// The doubles are left out, so a new row read from JSON holds 0 in them until ParsePosition has
// run.
void CountryCapitalGeoCoordinate::MapJson(JsonFields& field) {
    field("CountryName", countryName);
    field("CapitalLongitude", capitalLongitude);
    field("CapitalLatitude", capitalLatitude);
    field("CountryCode", countryCode);
}

// Building the map and searching it both go through this method, so the letter case of a caller's
// code or name makes no difference.
std::string CountryCapitalsGeoCoordinates::GetCountryKey(std::string_view countryCode,
                                                         std::string_view countryName) {
    return Text::ToLower(countryCode) + "_" + Text::ToLower(countryName);
}

const std::map<std::string, Vector2d>& CountryCapitalsGeoCoordinates::CountryKeyToCapitalCoords()
    const {
    // An empty map counts as not built yet. With an empty list this therefore runs again on each
    // call.
    if (countryKeyToCapitalCoords.empty()) GenerateCountryKeyToCapitalCoords();
    return countryKeyToCapitalCoords;
}

std::optional<Vector2d> CountryCapitalsGeoCoordinates::TryGetCapitalCoords(
    std::string_view countryCode, std::string_view countryName) const {
    const auto& capitals = CountryKeyToCapitalCoords();
    const auto found = capitals.find(GetCountryKey(countryCode, countryName));
    return found == capitals.end() ? std::nullopt : std::optional(found->second);
}

Result<> CountryCapitalsGeoCoordinates::GenerateFromJsonByMerge(
    const std::filesystem::path& exportFile) {
    std::vector<Capital> candidates;
    if (auto read = FromJsonText(geoCoordinatesJson, candidates); !read) return read;
    // The existing rows go in front because the first of two equal rows is kept below: the list
    // wins over the JSON.
    candidates.insert(candidates.begin(), countryCapitalGeoCoordinates.begin(),
                      countryCapitalGeoCoordinates.end());

    std::vector<Capital> merged;
    std::unordered_set<Capital, CountryCaptialComparer, CountryCaptialComparer> seen;
    for (Capital& capital : candidates) {
        // The comparer matches exact text, so the name is lowered first. "Germany" and "germany"
        // with the same code then count as one country.
        capital.countryName = Text::ToLower(capital.countryName);
        if (!seen.insert(capital).second) continue;
        // Rows already in the list are parsed again too, so their doubles follow their texts. One
        // bad text ends the whole merge, but a duplicate skipped above cannot do so.
        if (auto parsed = ParsePosition(capital); !parsed) return parsed;
        merged.push_back(capital);
    }
    std::ranges::sort(merged, {}, &Capital::countryName);
    // Saving comes before the list is replaced, and all work so far was on local copies, which is
    // why an early return leaves the list untouched.
    if (auto saved = Save(merged, exportFile); !saved) return saved;

    countryCapitalGeoCoordinates = std::move(merged);
    GenerateCountryKeyToCapitalCoords();
    return {};
}

Result<> CountryCapitalsGeoCoordinates::SaveBackToJson(
    const std::filesystem::path& exportFile) const {
    return Save(countryCapitalGeoCoordinates, exportFile);
}

void CountryCapitalsGeoCoordinates::GenerateCountryKeyToCapitalCoords() const {
    countryKeyToCapitalCoords.clear();
    for (const Capital& capital : countryCapitalGeoCoordinates) {
        const std::string key = GetCountryKey(capital.countryCode, capital.countryName);
        // Latitude comes first, then longitude; readers of the map rely on this order.
        const Vector2d position{capital.capitalLatitudeDouble, capital.capitalLongitudeDouble};
        if (!countryKeyToCapitalCoords.emplace(key, position).second)
            Log::Error("Duplicate country key {}. Keeping the first.", key);
    }
}

// The rows are searched by name and the keys by code and name together, so "se" finds the key
// "se_sweden" but not the row "sweden". Only the searched text is lowered here; the stored names
// must be lower case already.
void CountryCapitalsGeoCoordinates::IsCountryInList(std::string_view countryName) const {
    const std::string wanted = Text::ToLower(countryName);

    std::vector<std::string> rows;
    for (const Capital& capital : countryCapitalGeoCoordinates)
        if (Text::Contains(capital.countryName, wanted)) rows.push_back(capital.ToString());
    LogMatches(rows, "countryCapitalGeoCoordinates",
               fmt::format("{} is NOT in the list countryCapitalGeoCoordinates!", countryName));

    std::vector<std::string> keys;
    for (const auto& [key, position] : CountryKeyToCapitalCoords())
        if (Text::Contains(key, wanted)) keys.push_back(key);
    LogMatches(keys, "countryNameToLatLonDict keys",
               fmt::format("{} is NOT in the dict countryNameToLatLonDict!", countryName));
}

}  // namespace vusk
