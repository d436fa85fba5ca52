/*
 * Decides what an element is from its tags, mostly by looking them up in constant tables of key,
 * value and meaning. The lookups keep no state and are independent of each other, so one element
 * can be an area and a point of interest at once. Where a table holds several rules that fit, the
 * earlier row wins, which makes row order part of the behaviour. Driving access and one-way
 * traffic are worked out in code instead, since they depend on missing tags and on combinations.
 */
#include "server/geodata/data/OsmTags.h"

namespace vusk::server::Tagging {
namespace {

// One table row; key and value must both equal a tag's exactly, including case. The texts in the
// tables are literals, so a meaning made of views, such as PoiClass, stays valid after the tags
// are gone.
template <class Meaning>
struct Rule {
    std::string_view key;
    std::string_view value;
    Meaning meaning;
};

// Link roads rank one class below the road they serve, except tertiary links, which stay tertiary.
// Highway rows come first, so a way tagged both highway=service and railway=rail becomes a service
// road.
constexpr Rule<LineKind> LineRules[] = {
    {"highway", "motorway", LineKind::Motorway},
    {"highway", "trunk", LineKind::Motorway},
    {"highway", "motorway_link", LineKind::Primary},
    {"highway", "trunk_link", LineKind::Primary},
    {"highway", "primary", LineKind::Primary},
    {"highway", "primary_link", LineKind::Secondary},
    {"highway", "secondary", LineKind::Secondary},
    {"highway", "secondary_link", LineKind::Tertiary},
    {"highway", "tertiary", LineKind::Tertiary},
    {"highway", "tertiary_link", LineKind::Tertiary},
    {"highway", "residential", LineKind::Street},
    {"highway", "unclassified", LineKind::Street},
    {"highway", "living_street", LineKind::Street},
    {"highway", "road", LineKind::Street},
    {"highway", "service", LineKind::Service},
    {"highway", "pedestrian", LineKind::Pedestrian},
    {"highway", "footway", LineKind::Path},
    {"highway", "path", LineKind::Path},
    {"highway", "track", LineKind::Path},
    {"highway", "steps", LineKind::Path},
    {"highway", "cycleway", LineKind::Path},
    {"railway", "rail", LineKind::Rail},
    {"railway", "light_rail", LineKind::Rail},
    {"waterway", "river", LineKind::River},
    {"waterway", "canal", LineKind::River},
    {"waterway", "stream", LineKind::Stream},
    {"aeroway", "runway", LineKind::Runway},
};

// Specific covers stand before broad land use: an element with leisure=park and
// landuse=residential becomes a park, because the residential row is last. A new row's place
// therefore matters as much as its content.
constexpr Rule<AreaKind> AreaRules[] = {
    {"natural", "water", AreaKind::Water},
    {"waterway", "riverbank", AreaKind::Water},
    {"waterway", "dock", AreaKind::Water},
    {"landuse", "reservoir", AreaKind::Water},
    {"landuse", "basin", AreaKind::Water},
    {"leisure", "swimming_pool", AreaKind::Water},
    {"natural", "wood", AreaKind::Forest},
    {"landuse", "forest", AreaKind::Forest},
    {"leisure", "park", AreaKind::Park},
    {"leisure", "garden", AreaKind::Park},
    {"landuse", "cemetery", AreaKind::Park},
    {"amenity", "grave_yard", AreaKind::Park},
    {"tourism", "zoo", AreaKind::Park},
    {"tourism", "theme_park", AreaKind::Park},
    {"leisure", "golf_course", AreaKind::Park},
    {"leisure", "pitch", AreaKind::Pitch},
    {"leisure", "stadium", AreaKind::Grass},
    {"leisure", "sports_centre", AreaKind::Grass},
    {"leisure", "playground", AreaKind::Grass},
    {"leisure", "common", AreaKind::Grass},
    {"landuse", "grass", AreaKind::Grass},
    {"landuse", "meadow", AreaKind::Grass},
    {"landuse", "village_green", AreaKind::Grass},
    {"landuse", "recreation_ground", AreaKind::Grass},
    {"landuse", "allotments", AreaKind::Grass},
    {"natural", "scrub", AreaKind::Grass},
    {"natural", "grassland", AreaKind::Grass},
    {"natural", "heath", AreaKind::Grass},
    {"landuse", "farmland", AreaKind::Farmland},
    {"landuse", "farm", AreaKind::Farmland},
    {"landuse", "orchard", AreaKind::Farmland},
    {"landuse", "vineyard", AreaKind::Farmland},
    {"natural", "beach", AreaKind::Sand},
    {"natural", "sand", AreaKind::Sand},
    {"landuse", "quarry", AreaKind::Sand},
    {"man_made", "pier", AreaKind::Pier},
    {"amenity", "parking", AreaKind::Paved},
    {"place", "square", AreaKind::Paved},
    {"aeroway", "apron", AreaKind::Paved},
    {"amenity", "school", AreaKind::Institution},
    {"amenity", "university", AreaKind::Institution},
    {"amenity", "hospital", AreaKind::Institution},
    {"amenity", "prison", AreaKind::Institution},
    {"landuse", "industrial", AreaKind::Industrial},
    {"landuse", "railway", AreaKind::Industrial},
    {"landuse", "commercial", AreaKind::Commercial},
    {"landuse", "retail", AreaKind::Commercial},
    {"landuse", "residential", AreaKind::Residential},
};

// Earlier rows win here too: tourism=zoo with leisure=park gives a zoo, although the same tags
// make the ground a park in the area table. The second name is the icon, and several types may
// share one.
constexpr Rule<PoiClass> PoiRules[] = {
    {"historic", "castle", {"Castle", "castle"}},
    {"historic", "fort", {"Fort", "castle"}},
    {"historic", "ruins", {"Ruins", "marker"}},
    {"historic", "archaeological_site", {"Ruins", "marker"}},
    {"historic", "monument", {"Monument", "monument"}},
    {"historic", "memorial", {"Memorial", "monument"}},
    {"tourism", "museum", {"Museum", "museum"}},
    {"tourism", "zoo", {"Zoo", "zoo"}},
    {"tourism", "theme_park", {"Theme Park", "amusement-park"}},
    {"tourism", "hotel", {"Hotel", "lodging"}},
    {"tourism", "hostel", {"Hostel", "lodging"}},
    {"tourism", "guest_house", {"Guest House", "lodging"}},
    {"man_made", "watermill", {"Watermill", "watermill"}},
    {"man_made", "windmill", {"Windmill", "windmill"}},
    {"man_made", "communications_tower", {"Communications Tower", "communications-tower"}},
    {"tower:type", "communication", {"Communications Tower", "communications-tower"}},
    {"man_made", "works", {"Industrial", "industry"}},
    {"landuse", "industrial", {"Industrial", "industry"}},
    {"leisure", "park", {"Park", "park"}},
    {"leisure", "garden", {"Garden", "park"}},
    {"leisure", "stadium", {"Stadium", "stadium"}},
    {"leisure", "sports_centre", {"Sports Centre", "pitch"}},
    {"leisure", "pitch", {"Pitch", "pitch"}},
    {"amenity", "place_of_worship", {"Place Of Worship", "place-of-worship"}},
    {"amenity", "library", {"Library", "library"}},
    {"amenity", "cinema", {"Cinema", "cinema"}},
    {"amenity", "prison", {"Prison", "prison"}},
    {"amenity", "school", {"School", "school"}},
    {"amenity", "theatre", {"Theatre", "theatre"}},
    {"amenity", "restaurant", {"Restaurant", "restaurant"}},
    {"amenity", "cafe", {"Cafe", "cafe"}},
    {"amenity", "bar", {"Bar", "bar"}},
    {"amenity", "pub", {"Pub", "bar"}},
    {"amenity", "pharmacy", {"Pharmacy", "pharmacy"}},
    {"amenity", "hospital", {"Hospital", "hospital"}},
    {"amenity", "bank", {"Bank", "bank"}},
    {"amenity", "parking", {"Parking", "parking"}},
    {"amenity", "fast_food", {"Fast Food", "fast-food"}},
    {"amenity", "fuel", {"Fuel", "fuel"}},
    {"shop", "supermarket", {"Supermarket", "grocery"}},
    {"shop", "bakery", {"Bakery", "bakery"}},
    {"shop", "hairdresser", {"Hairdresser", "hairdresser"}},
};

// Replacements for the general place-of-worship icon, used only by PoiClassOf.
constexpr Rule<std::string_view> ReligionIcons[] = {
    {"religion", "christian", "religious-christian"},
    {"religion", "muslim", "religious-muslim"},
    {"religion", "jewish", "religious-jewish"},
    {"religion", "buddhist", "religious-buddhist"},
};

// A quarter counts as a suburb; other place values, such as square, yield no settlement.
constexpr Rule<SettlementKind> SettlementRules[] = {
    {"place", "city", SettlementKind::City},       {"place", "town", SettlementKind::Town},
    {"place", "village", SettlementKind::Village}, {"place", "suburb", SettlementKind::Suburb},
    {"place", "quarter", SettlementKind::Suburb},
};

/// The meaning of the first rule that any of the tags meets.
template <class Meaning, size_t Count>
std::optional<Meaning> Match(const Rule<Meaning> (&rules)[Count], OsmTags tags) {
    // Rules form the outer loop so that the table, not the order of an element's tags, sets the
    // priority. Swapping the loops would make the result depend on how the tags happen to be
    // listed.
    for (const auto& rule : rules) {
        for (const OsmTag& tag : tags) {
            if (tag.value == rule.value && tag.key == rule.key) return rule.meaning;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view Value(OsmTags tags, std::string_view key) {
    // The first tag with the key wins. The returned view points to the tag's own text, so it must
    // not outlive it.
    for (const OsmTag& tag : tags) {
        if (tag.key == key) return tag.value;
    }
    return {};
}

bool Has(OsmTags tags, std::string_view key) {
    // A missing key and an empty value both read as empty, and both count as absent.
    const std::string_view value = Value(tags, key);
    return !value.empty() && value != "no";
}

std::optional<LineKind> LineKindOf(OsmTags tags) {
    // An element drawn as an area yields no line, whatever its other tags. With area=no it is
    // still matched as a line.
    return Has(tags, "area") ? std::nullopt : Match(LineRules, tags);
}

std::optional<AreaKind> AreaKindOf(OsmTags tags) {
    // This complements LineKindOf: highway=pedestrian with area=yes gives no line but a paved
    // area. It comes before the table, so such a square stays paved even if it also carries
    // leisure=park.
    if (Has(tags, "area") && Has(tags, "highway")) return AreaKind::Paved;
    return Match(AreaRules, tags);
}

std::optional<PoiClass> PoiClassOf(OsmTags tags) {
    auto poiClass = Match(PoiRules, tags);
    // Only the icon is refined and the type stays the same. With religion=muslim the icon becomes
    // religious-muslim; a religion without a row, or no religion tag, keeps the general icon.
    if (poiClass && poiClass->maki == "place-of-worship") {
        poiClass->maki = Match(ReligionIcons, tags).value_or(poiClass->maki);
    }
    return poiClass;
}

std::optional<SettlementKind> SettlementKindOf(OsmTags tags) {
    return Match(SettlementRules, tags);
}

bool IsDrivable(LineKind kind, OsmTags tags) {
    // This relies on the order of LineKind: Street and the kinds after it are roads for cars,
    // while Pedestrian, Path, Rail and the waterways come before it. A kind inserted after Street
    // becomes drivable here. Access tags are not consulted for these kinds, so a residential
    // street with access=private still counts as drivable.
    if (kind != LineKind::Service) return kind >= LineKind::Street;
    // Emergency vehicles may use any public street, but yards and car parks are no through roads.
    const std::string_view access = Value(tags, "access");
    const std::string_view service = Value(tags, "service");
    // Missing tags read as empty and pass every test, so a plain service road is drivable.
    return access != "no" && access != "private" && service != "parking_aisle" &&
           service != "driveway";
}

Traffic TrafficOf(OsmTags tags) {
    const std::string_view oneWay = Value(tags, "oneway");
    // Backward means that traffic runs against the order of the way's nodes.
    if (oneWay == "-1" || oneWay == "reverse") return Traffic::Backward;
    if (oneWay == "yes" || oneWay == "true" || oneWay == "1") return Traffic::Forward;
    // The raw highway value is compared, not the LineKind, so trunk roads and motorway links get
    // no implied direction although trunk roads are drawn as motorways.
    const bool isImplied =
        Value(tags, "junction") == "roundabout" || Value(tags, "highway") == "motorway";
    // The implied direction applies only where the oneway tag is missing or empty. A motorway with
    // oneway=no is open both ways, as is one with a value not listed above, such as reversible.
    return isImplied && oneWay.empty() ? Traffic::Forward : Traffic::BothWays;
}

}  // namespace vusk::server::Tagging
