/*
 * Draws a home town, a flag code and a first name for a simulated rival from fixed tables, with
 * the seed serving as the source of chance. The area is read as a region first and as an English
 * country name only if that fails; the towns that match are gathered, one is drawn, and the name
 * comes from the list of that town's continent. The tables are built on first use and stay
 * constant afterwards. Their order is part of the result: a country, town or name inserted later
 * changes what existing seeds lead to.
 */
#include "server/backend/functions/RivalHomes.h"

#include <QLocale>
#include <map>
#include <optional>
#include <vector>

#include "map/location/ContinentHelper.h"
#include "platform/base/Text.h"

namespace vusk::server {
namespace {

using enum HighscoreRegion;

// The views point at string literals, so entries can be copied or referred to without owning any
// text.
struct Country {
    // Lower case, because it is compared with the lower-cased code from FindCountryCode and is
    // handed out unchanged as the flag's code.
    std::string_view code;
    HighscoreRegion continent;
    std::vector<std::string_view> towns;
};

// A few countries of each continent, and towns of a size where a player might live.
const std::vector<Country>& Countries() {
    // FindRivalHome keeps pointers to these elements while it chooses, which works because the
    // vector is const and lives until the program ends.
    static const std::vector<Country> countries{
        {"us", NorthAmerica, {"Columbus", "Spokane", "Tulsa", "Dayton", "Savannah", "Boise"}},
        {"ca", NorthAmerica, {"Halifax", "Kelowna", "Sherbrooke", "Regina"}},
        {"mx", NorthAmerica, {"Puebla", "Mérida", "León", "Querétaro"}},
        {"cr", NorthAmerica, {"Alajuela", "Heredia"}},
        {"br", SouthAmerica, {"Curitiba", "Recife", "Campinas", "Belém"}},
        {"ar", SouthAmerica, {"Rosario", "Mendoza", "Salta"}},
        {"cl", SouthAmerica, {"Valparaíso", "Temuco", "Antofagasta"}},
        {"co", SouthAmerica, {"Medellín", "Cali", "Pereira"}},
        {"pe", SouthAmerica, {"Arequipa", "Trujillo", "Cusco"}},
        {"de", Europe, {"Freiburg", "Kassel", "Rostock", "Erfurt"}},
        {"fr", Europe, {"Nantes", "Dijon", "Rennes"}},
        {"it", Europe, {"Bologna", "Verona", "Parma"}},
        {"es", Europe, {"Valencia", "Bilbao", "Granada"}},
        {"gb", Europe, {"York", "Leeds", "Norwich", "Exeter"}},
        {"nl", Europe, {"Utrecht", "Groningen"}},
        {"pl", Europe, {"Gdańsk", "Poznań"}},
        {"se", Europe, {"Uppsala", "Umeå"}},
        {"dk", Europe, {"Aarhus", "Odense", "Aalborg"}},
        {"mt", Europe, {"Sliema", "Birkirkara", "Mosta"}},
        {"ch", Europe, {"Winterthur", "Luzern"}},
        {"at", Europe, {"Graz", "Linz"}},
        {"za", Africa, {"Durban", "Stellenbosch", "Gqeberha"}},
        {"ke", Africa, {"Mombasa", "Nakuru", "Kisumu"}},
        {"ng", Africa, {"Ibadan", "Enugu"}},
        {"ma", Africa, {"Fès", "Agadir"}},
        {"gh", Africa, {"Kumasi", "Tamale"}},
        {"eg", Africa, {"Alexandria", "Luxor"}},
        {"jp", Asia, {"Sendai", "Kanazawa", "Matsuyama"}},
        {"kr", Asia, {"Daegu", "Gwangju"}},
        {"in", Asia, {"Pune", "Mysuru", "Kochi"}},
        {"id", Asia, {"Bandung", "Yogyakarta"}},
        {"th", Asia, {"Chiang Mai", "Khon Kaen"}},
        {"vn", Asia, {"Da Nang", "Hue"}},
        {"ph", Asia, {"Cebu", "Davao"}},
        {"au", Oceania, {"Geelong", "Hobart", "Townsville", "Ballarat"}},
        {"nz", Oceania, {"Dunedin", "Nelson", "Tauranga"}},
        {"fj", Oceania, {"Lautoka", "Nadi"}},
        {"aq", Antarctica, {"McMurdo", "Rothera", "Casey"}},
    };
    return countries;
}

// Throws std::out_of_range for a region without a list, such as Global. Callers pass the continent
// of a table entry, so a continent used in Countries() needs its names here too.
const std::vector<std::string_view>& FirstNames(HighscoreRegion continent) {
    static const std::map<HighscoreRegion, std::vector<std::string_view>> names{
        {NorthAmerica, {"Madison", "Tyler", "Chloe", "Mason", "Riley", "Sofia", "Logan", "Diego"}},
        {SouthAmerica,
         {"Mateo", "Valentina", "Santiago", "Lucia", "Thiago", "Isabela", "Joaquin", "Camila"}},
        {Europe, {"Mara", "Jonas", "Lea", "Finn", "Noor", "Elias", "Ida", "Milan", "Theo", "Emma"}},
        {Africa, {"Amara", "Kwame", "Zola", "Tendai", "Nia", "Kofi", "Imani", "Youssef"}},
        {Asia, {"Haruto", "Mei", "Arjun", "Jiwoo", "Ananya", "Minh", "Sakura", "Rizal"}},
        {Oceania, {"Charlotte", "Jack", "Aroha", "Oliver", "Isla", "Nikau", "Ruby", "Liam"}},
        {Antarctica, {"Ingrid", "Tomas", "Kira", "Pablo", "Anja", "Hugo"}},
    };
    return names.at(continent);
}

/// The country whose English name the area is, as the game names a country's ranking.
std::optional<std::string> FindCountryCode(std::string_view area) {
    const QString name = ToQt(area);
    // Starts behind AnyTerritory, which is no particular country. The names must match exactly,
    // including case: "Germany" is found and becomes "de", while "germany" is not.
    for (int value = QLocale::AnyTerritory + 1; value <= QLocale::LastTerritory; ++value) {
        const auto territory = static_cast<QLocale::Territory>(value);
        if (QLocale::territoryToString(territory) == name)
            return Text::ToLower(QLocale::territoryToCode(territory).toStdString());
    }
    // For a text that is no region either, this leads the caller to draw from the whole world.
    return std::nullopt;
}

}  // namespace

RivalHome FindRivalHome(std::string_view area, std::uint64_t& seed) {
    // Takes the lowest digit of the seed in base `count` and leaves the rest for the next choice.
    // With a seed of 1000, a choice among 7 gives 6 and leaves 142; a choice among 8 then gives 6
    // and leaves 17. `count` must not be 0, and once the seed has run down to 0 each further
    // choice is the first entry.
    const auto next = [&seed](std::size_t count) {
        const std::uint64_t value = seed % count;
        seed /= count;
        return static_cast<std::size_t>(value);
    };
    const auto continent = ParseEnum<HighscoreRegion>(area);
    // The scan over all territories is spared when the area is a region, so at most one of
    // `continent` and `code` is set.
    const auto code = continent ? std::nullopt : FindCountryCode(area);

    // The places of the league's part of the world; everywhere for the world's ranking.
    const auto isThere = [&](const Country& country) {
        if (code) return country.code == *code;
        // Global and TestArea are regions without countries of their own in the table, so they
        // fall through to accept every country.
        if (continent && *continent != Global && *continent != TestArea)
            return country.continent == *continent;
        return true;
    };
    // One entry for each town and not for each country, so a country with more towns is drawn more
    // often: the six of "us" come up three times as often as the two of "cr".
    std::vector<std::pair<const Country*, std::string_view>> places;
    for (const Country& country : Countries()) {
        if (!isThere(country)) continue;
        for (const std::string_view town : country.towns) places.emplace_back(&country, town);
    }
    // "Belgium", for example, is recognised as "be" but has no entry in the table.
    if (places.empty()) {
        // A country of which no town is known here: its flag, with a name of anywhere.
        const auto& names = FirstNames(Countries().at(next(Countries().size())).continent);
        return {.firstName = std::string(names.at(next(names.size()))),
                .twoLetterCode = code.value_or("")};
    }
    // The town has to be drawn before the name, as the name list depends on it. For "Malta" and a
    // seed of 100, 100 % 3 = 1 gives Birkirkara and leaves 33; 33 % 10 = 3 gives Finn and leaves 3
    // in the caller's seed.
    const auto& [country, town] = places.at(next(places.size()));
    const auto& names = FirstNames(country->continent);
    return {.firstName = std::string(names.at(next(names.size()))),
            .twoLetterCode = std::string(country->code),
            .town = std::string(town)};
}

}  // namespace vusk::server
