/*
 * Checks the generated town as a whole: that its streets connect, its places are varied and its
 * map comes out the same each time. The tests measure from the town's centre and go through the
 * services where a player would notice a fault, or straight to the dataset's lines, places and
 * labels. The last one follows the tables of the title data from the geocoder's country to the
 * routing address.
 */
#include <future>

#include "platform/base/Text.h"
#include "server/geodata/MapTitleData.h"
#include "server/geodata/search/RoadNetwork.h"
#include "server/geodata/tiles/LabelLayout.h"
#include "server/geodata/tiles/TileFrame.h"
#include "server/geodata/town/Town.h"
#include "tests/server/geodata/MapServices.h"

namespace vusk::server {
namespace {

// Uses the map scale at the centre for the whole distance, so far points are slightly approximate.
// The second coordinate grows southwards, as in the projected map.
LatLon FromCentre(double eastMetres, double southMetres) {
    const Point centre = Project(Town::Centre);
    return Unproject(centre + Point{eastMetres, southMetres} * (1 / MetresPerUnit(centre)));
}

TEST(Town, EveryCornerOfTwelveKilometresHasAnAddressAndARouteBothWays) {
    test::MapServices services(Dataset::GeneratedTown());
    // Nine positions each way, 1.5 km apart, make 81 points.
    for (double east = -6000; east <= 6000; east += 1500) {
        for (double south = -6000; south <= 6000; south += 1500) {
            SCOPED_TRACE(fmt::format("{} m east, {} m south", east, south));
            const LatLon at = FromCentre(east, south);
            EXPECT_LT(services.Nearest(at)["waypoints"][0]["distance"], 700);
            EXPECT_TRUE(services.Nominatim(at)["address"].contains("road"));
            // Going out and back in one request proves that the place can be both reached and
            // left.
            const Json answer = services.Route({Town::Centre, at, Town::Centre});
            // Stops the test here on failure, because the next line needs a route to read.
            ASSERT_EQ(answer["code"], "Ok");
            // Each way may take 1.8 times the straight line plus 500 m. For a corner, 8485 m away,
            // that allows about 15.8 km each way and 31.5 km in all.
            EXPECT_LT(answer["routes"][0]["distance"], 2 * (1.8 * std::hypot(east, south) + 500));
        }
    }
}

TEST(Town, NearlyEveryStreetIsConnected) {
    const auto town = Dataset::GeneratedTown();
    // Nearest passes over roads without a way back, so a street that is cut off is not found even
    // from a point on it. The answer then lies elsewhere, more than the tolerance of 0.1 units
    // away. The second point is used, so a line needs at least two.
    const auto isCutOff = [&](const MapLine& line) {
        return line.isDrivable &&
               Distance(town->Roads().Nearest(line.points[1])->point, line.points[1]) > 0.1;
    };
    EXPECT_LT(std::ranges::count_if(town->Data().lines, isCutOff), 20);
}

TEST(Town, HasEveryKindOfPlaceNearItsCentre) {
    std::set<std::string_view> types;
    for (const MapPoi& poi : Dataset::GeneratedTown()->Data().pois) {
        // Only places within a kilometre of the centre count, and further types among them do no
        // harm.
        if (MetresBetween(poi.point, Project(Town::Centre)) < 1000) types.insert(poi.poiClass.type);
    }
    EXPECT_THAT(types, testing::IsSupersetOf({"Castle",      "Park",
                                              "Ruins",       "Museum",
                                              "Monument",    "Watermill",
                                              "Windmill",    "Communications Tower",
                                              "Zoo",         "Place Of Worship",
                                              "Industrial",  "Sports Centre",
                                              "Library",     "Theme Park",
                                              "Cinema",      "Prison",
                                              "School",      "Stadium",
                                              "Theatre",     "Restaurant",
                                              "Hotel",       "Supermarket",
                                              "Cafe",        "Bar",
                                              "Pharmacy",    "Hospital",
                                              "Bank",        "Parking",
                                              "Fast Food",   "Bakery",
                                              "Hairdresser", "Fuel"}));
}

TEST(Town, IsTheSameEveryTimeAlsoWhenManyThreadsAskFirst) {
    const auto tileOf = [](std::shared_ptr<const Dataset> town, int east) {
        return test::MapServices(std::move(town))
            .Tile(TileId::At(Project(FromCentre(east, 0)), 16));
    };
    // A second dataset gets the generator as a function, and nothing here asks it for its map
    // before the threads below do.
    const auto again =
        std::make_shared<const Dataset>(Dataset::GeneratedTown()->About(), Town::Generate);
    std::map<int, std::future<QImage>> tiles;
    // Six tiles, 500 m apart, each drawn on a thread of its own, as launch::async demands.
    for (int east = 0; east < 3000; east += 500)
        tiles[east] = std::async(std::launch::async, tileOf, again, east);
    // Compares whole pictures, pixel by pixel, with those of the shared town.
    for (auto& [east, tile] : tiles) EXPECT_EQ(tile.get(), tileOf(Dataset::GeneratedTown(), east));
}

TEST(Town, NeighbouringTilesAgreeOnTheLabelsAtTheirBorder) {
    const LabelLayout layout(Dataset::GeneratedTown()->Data());
    for (const int zoom : {13, 15, 16, 18}) {
        size_t compared = 0;
        TileId west = TileId::At(Project(Town::Centre), zoom);
        // Starts three tiles west of the centre and moves east until ten labels have been
        // compared. A border without labels proves nothing, so it does not count towards the ten.
        for (west.x -= 3; compared < 10; ++west.x) {
            const Box bounds = west.Bounds();
            // Ends the search 7 km east of the centre instead of letting it run on when labels are
            // too rare.
            ASSERT_LT(Unproject(bounds.min).lon, FromCentre(7000, 0).lon)
                << "Too few labels at zoom " << zoom;
            // The tile's east edge, widened by 100 pixels, takes in labels on both sides that
            // could reach across it.
            const Box border = Box{{bounds.max.x, bounds.min.y}, bounds.max}.Grown(
                100 * TileFrame(west).unitsPerPixel);
            const auto atBorder = [&](TileId tile) {
                std::vector<std::pair<std::string, double>> labels;
                for (const MapLabel& label : layout.LabelsOn(TileFrame(tile))) {
                    if (border.Contains(label.centre))
                        labels.emplace_back(label.text->toStdString(), label.along);
                }
                return labels;
            };
            // Both tiles must list the same labels in the same order and at the same place along
            // their lines, or a text would be cut off at the seam.
            EXPECT_EQ(atBorder(west), atBorder({zoom, west.x + 1, west.y}));
            compared += atBorder(west).size();
        }
    }
}

TEST(Town, ItsCountryIsServedUnderTheNameThatTheGeocoderGives) {
    const Json address =
        test::MapServices(Dataset::GeneratedTown()).Nominatim(Town::Centre)["address"];
    // The tables key countries by lower-case name and upper-case code, while the geocoder gives
    // names like Austria and codes like at.
    const std::string country = Text::ToLower(address["country"].get<std::string>());
    Json table =
        *ParseJson(MapTitleData::For("http://maps.test").at("RoutingServiceDynamicBaseUrl_v2"));

    EXPECT_EQ(table["twoLetterCountryCodeToCountries"]
                   [Text::ToUpper(address["country_code"].get<std::string>())][0],
              country);
    // The empty state name is the entry looked up for the country as a whole. It leads to a
    // container, and the container to the address of the routing service.
    const std::string container = table["countryNameToStateNameToContainers"][country][""][0];
    EXPECT_EQ(table["containerToEndpoint"][container], "http://maps.test/osrm");
}

}  // namespace
}  // namespace vusk::server
