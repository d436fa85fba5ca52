/*
 * Maps a country's two-letter code to a league region by way of a table read from JSON.
 * `InitializeFromJson` has to run first, because `FindFromTwoLetterCode` searches only the rows
 * stored for the game; without a matching row it logs an error and gives `Oceania`.
 */
#include "map/location/ContinentHelper.h"

#include "platform/base/Log.h"
#include "platform/engine/Inject.h"
#include "platform/net/JsonMapping.h"

namespace vusk::ContinentHelper {
namespace {

struct CountryAndContinent {
    std::string twoLetterCountryCode;
    std::string continentName;

    void MapJson(JsonFields& field) {
        field("Two_Letter_Country_Code", twoLetterCountryCode);
        field("Continent_Name", continentName);
    }
};

using CountriesAndContinents = std::vector<CountryAndContinent>;

}  // namespace

void InitializeFromJson(std::string_view json) {
    CountriesAndContinents rows;
    if (const auto read = FromJsonText(json, rows); !read)
        return Log::Error("The list of continents cannot be read: {}", read.Error());
    PerGame<CountriesAndContinents>() = std::move(rows);
}

HighscoreRegion FindFromTwoLetterCode(std::string_view code) {
    if (code.empty()) {
        Log::Error("code is null or empty. Returning Oceania as fallback.");
        return HighscoreRegion::Oceania;
    }
    const auto& rows = PerGame<CountriesAndContinents>();
    const auto row = std::ranges::find_if(rows, [code](const CountryAndContinent& country) {
        return Text::EqualsIgnoreCase(country.twoLetterCountryCode, code);
    });
    if (row != rows.end()) {
        // The enumerators have no blanks, so "North America" becomes "NorthAmerica", which parses.
        // A name that matches none drops through to the error below, just like a code without a
        // row.
        const std::string name = Text::Replace(row->continentName, " ", "");
        if (const auto continent = ParseEnum<HighscoreRegion>(name)) return *continent;
    }
    Log::Error("Failed to parse code {} to continent. Using Oceania as fallback", code);
    return HighscoreRegion::Oceania;
}

}  // namespace vusk::ContinentHelper
