/*
 * Loads the list of countries once and finds one by its code or by a position. A position is
 * matched to the nearest city of the time-zone table, and that city's code is then looked up in
 * the list like any other. A country that the list lacks is therefore not found by either way.
 */
#include "server/geodata/data/Country.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>

#include "platform/base/Csv.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace vusk::server {
namespace {

constexpr std::string_view CapitalsFile = "assets/CountryCapitals.csv";
constexpr const char* TimeZoneTable = "/usr/share/zoneinfo/zone.tab";
constexpr double MaxCityDistanceMetres = 1'500'000;

double Degrees(const std::string& signedDegrees, const std::string& minutes) {
    // The minutes take their sign from the text, not from the number, because "-00" parses to a
    // zero that would lose it: "-00" and "30" give -0.5.
    return std::stod(signedDegrees) + std::stod(minutes) / (signedDegrees[0] == '-' ? -60 : 60);
}

std::vector<Country> ReadCountries() {
    const auto rows = ParseCsv(ReadFile(ContentPath(CapitalsFile)).value_or(""));
    if (!rows || rows->empty()) Log::Fatal(fmt::format("Cannot read {}", CapitalsFile));
    const std::vector<std::string>& header = rows->front().cells;
    // Columns are found by their heading, so their order is free. A missing heading gives an index
    // past the header, and `at` throws for a row with no cell there.
    const auto code = std::ranges::find(header, "CountryCode") - header.begin();
    const auto name = std::ranges::find(header, "CountryName") - header.begin();
    std::vector<Country> countries;
    for (const CsvRow& row : std::span(*rows).subspan(1))
        countries.push_back({row.cells.at(code), row.cells.at(name)});
    return countries;
}

}  // namespace

const std::vector<Country>& Country::All() {
    // Read on the first call, and by one thread only even if several ask at once.
    static const std::vector<Country> countries = ReadCountries();
    return countries;
}

std::optional<Country> Country::FromCode(std::string_view code) {
    const auto found = std::ranges::find(All(), Text::ToUpper(code), &Country::code);
    return found == All().end() ? std::nullopt : std::optional(*found);
}

std::optional<Country> Country::Near(LatLon position) {
    // A row starts with the code, a tab and the position as +DDMM[SS]+DDDMM[SS].
    const std::regex row(R"(^([A-Z]{2})\t([+-]\d\d)(\d\d)\d*([+-]\d\d\d)(\d\d))");
    std::string code;
    // Starting at the limit rather than at infinity leaves out cities 1,500 km away or more; the
    // code then stays empty.
    double nearest = MaxCityDistanceMetres;
    std::ifstream table(TimeZoneTable);
    for (std::string line; std::getline(table, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, row)) continue;
        const LatLon city{Degrees(match[2], match[3]), Degrees(match[4], match[5])};
        if (const double distance = MetresBetween(Project(position), Project(city));
            distance < nearest) {
            nearest = distance;
            code = match[1];
        }
    }
    return FromCode(code);
}

}  // namespace vusk::server
