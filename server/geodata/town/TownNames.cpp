/*
 * Makes names by counting: each kind of name has its own counter, and most kinds pair one word
 * from a list of stems with one from a list of endings. No chance is involved, so the same calls
 * in the same order give the same names. Only the counters are remembered, so one object has to
 * serve the whole town; a second would begin again with the first names.
 */
#include "server/geodata/town/TownNames.h"

#include <fmt/format.h>

#include <span>

namespace vusk::server {
namespace {

using Words = std::span<const std::string_view>;

// clang-format off
constexpr std::string_view Stems[] = {
    "Abbey", "Linden", "Victoria", "Heron", "Chestnut", "Albion", "Mason", "Foxglove", "Kingsley", "Orchard",
    "Darwin", "Willow", "Beacon", "Clarence", "Hazel", "Newton", "Priory", "Lark", "Granville", "Maple",
    "Cooper", "Bramble", "Windsor", "Rowan", "Milton", "Quarry", "Swallow", "Belmont", "Cedar", "Fletcher",
    "Primrose", "Nelson", "Holly", "Grange", "Austen", "Kestrel", "Stanley", "Birch", "Weaver", "Clover",
    "Regent", "Elm", "Brunel", "Manor", "Linnet", "Carlton", "Oak", "Tanner", "Heather", "Warwick",
    "Aspen", "Keats", "Spring", "Wren", "Portland", "Beech", "Carter", "Lavender", "York", "Juniper",
    "Faraday", "Glebe", "Finch", "Hanover", "Poplar", "Thatcher", "Bluebell", "Richmond", "Sycamore", "Byron",
    "Meadow", "Plover", "Argyle", "Laurel", "Chandler", "Poppy", "Devon", "Hawthorn", "Elgar", "Brook",
    "Robin", "Cavendish", "Larch", "Shepherd", "Fern", "Lincoln", "Mulberry", "Turner", "Fairview", "Falcon",
    "Grafton", "Walnut", "Baker", "Ivy", "Durham", "Acacia", "Shelley", "Highfield", "Curlew", "Mayfair",
    "Cherry", "Archer", "Thistle", "Chester", "Pine", "Hardy", "Coppice", "Osprey", "Sefton", "Almond",
    "Potter", "Jasmine", "Norfolk", "Yew", "Wesley", "Paddock", "Starling", "Arden", "Damson", "Forester",
    "Violet", "Kendal", "Spruce", "Dickens", "Lodge", "Mallard", "Hartley", "Myrtle", "Saddler", "Barley",
    "Pembroke", "Elder", "Chaucer", "Vicarage", "Otter", "Radley", "Lime", "Glover", "Sorrel", "Exeter",
    "Bracken", "Tennyson", "Hillside", "Badger", "Selby", "Magnolia", "Miller", "Tansy", "Oxford", "Redwood",
    "Franklin", "Ridge", "Swan", "Ashley", "Medlar", "Draper", "Harvest", "Lancaster", "Cypress", "Bronte",
    "Well", "Raven", "Compton", "Quince", "Porter", "Saffron", "Dover", "Hornbeam", "Kipling", "Chapel",
};
// These 19 endings and the 170 stems give 3,230 names before the first returns. One more stem
// would make 171, a multiple of 19 and of 3, and streets, main roads and lanes would each repeat
// after 171 names.
constexpr std::string_view StreetEndings[] = {
    " Street", " Close", " Way", " Gardens", " Terrace", " Drive", " Grove", " Crescent", " Place", " Row",
    " Walk", " Rise", " Court", " Mews", " View", " Green", " Hill", " End", " Croft",
};
constexpr std::string_view MainRoadEndings[] = {" Road", " Avenue", " Parade"};
constexpr std::string_view LaneEndings[] = {" Lane", " Farm Lane", " Drove"};
// None of these words is in Stems. They have to stay apart, because " Street", " Lane" and " Row"
// are endings outside the old town too.
constexpr std::string_view OldTownStems[] = {
    "High", "Market", "Church", "Bridge", "Castle", "Corn", "Silver", "Guild", "Friar", "Bell", "Sheep", "Wool",
    "King", "Queen", "Fish", "Salt", "Crown", "Candle", "Cloth", "Minster", "Angel", "Horse", "Butter",
};
constexpr std::string_view OldTownEndings[] = {" Street", " Lane", " Gate", " Row"};
constexpr std::string_view SettlementStems[] = {
    "Ash", "Brad", "Cray", "Dun", "Elm", "Fern", "Hal", "Kings", "Lang", "Mar", "Nor", "Oak", "Red", "Stan",
    "Thorn", "Wal", "Whit",
};
constexpr std::string_view SettlementEndings[] = {"ford", "ley", "ton", "field", "wick", "bury", "combe"};
// clang-format on

/// The lists' lengths have no common factor, so counting up runs through every pair.
std::string Combine(Words stems, Words endings, size_t& counter) {
    // Street number 0 is "Abbey Street". Number 170 comes back to "Abbey", but 170 % 19 is 18,
    // which makes it "Abbey Croft".
    const size_t index = counter++;
    return fmt::format("{}{}", stems[index % stems.size()], endings[index % endings.size()]);
}

}  // namespace

std::string TownNames::MainRoad() {
    return Combine(Stems, MainRoadEndings, mainRoads);
}
std::string TownNames::Street() {
    return Combine(Stems, StreetEndings, streets);
}
std::string TownNames::Lane() {
    return Combine(Stems, LaneEndings, lanes);
}
std::string TownNames::OldTownStreet() {
    return Combine(OldTownStems, OldTownEndings, oldTownStreets);
}
std::string TownNames::Settlement() {
    return Combine(SettlementStems, SettlementEndings, settlements);
}

std::string TownNames::Place(std::string_view pattern) {
    // The pattern is known only at run time, so fmt cannot check it while compiling, and a
    // malformed one throws. Words come round again after 170 places, whatever the patterns.
    return fmt::format(fmt::runtime(pattern), Stems[places++ % std::size(Stems)]);
}

}  // namespace vusk::server
