#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/tables/Table.h"
#include "platform/base/Result.h"
#include "platform/base/Vectors.h"
#include "platform/net/Json.h"

namespace vusk {

/// Where a country's capital lies. The texts are what is written down; the doubles are their
/// values.
struct CountryCapitalGeoCoordinate {
    std::string countryName;  // Lower case.
    std::string capitalLongitude;
    double capitalLongitudeDouble = 0;
    std::string capitalLatitude;
    double capitalLatitudeDouble = 0;
    std::string countryCode;  // Upper case.

    std::string ToString() const;
    void MapColumns(TableRow& column);
    void MapJson(JsonFields& field);
};

/// Two capitals are the same when country name and code are, wherever they lie.
struct CountryCaptialComparer {
    bool operator()(const CountryCapitalGeoCoordinate& a,
                    const CountryCapitalGeoCoordinate& b) const {
        return a.countryName == b.countryName && a.countryCode == b.countryCode;
    }
    std::size_t operator()(const CountryCapitalGeoCoordinate& row) const {
        return std::hash<std::string>{}(row.countryName) ^
               std::hash<std::string>{}(row.countryCode);
    }
};

/// The capitals of the world, where a player without a known position starts.
class CountryCapitalsGeoCoordinates {
public:
    /// Such as "de_germany".
    static std::string GetCountryKey(std::string_view countryCode, std::string_view countryName);

    /// Built on first use. Of two rows with one key the first stays.
    const std::map<std::string, Vector2d>& CountryKeyToCapitalCoords() const;
    std::optional<Vector2d> TryGetCapitalCoords(std::string_view countryCode,
                                                std::string_view countryName) const;

    /// For authoring: adds the countries of `geoCoordinatesJson` that the list lacks, sorts it and
    /// saves it. After a failure the list is as it was.
    Result<> GenerateFromJsonByMerge(const std::filesystem::path& exportFile);
    Result<> SaveBackToJson(const std::filesystem::path& exportFile) const;
    void GenerateCountryKeyToCapitalCoords() const;
    /// For authoring: logs the rows and keys that contain the name.
    void IsCountryInList(std::string_view countryName) const;

    std::string geoCoordinatesJson;
    std::vector<CountryCapitalGeoCoordinate> countryCapitalGeoCoordinates;

private:
    mutable std::map<std::string, Vector2d> countryKeyToCapitalCoords;
};

}  // namespace vusk
