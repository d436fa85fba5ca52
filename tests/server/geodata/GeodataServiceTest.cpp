/*
 * Runs the map services against a hand-drawn village and compares their answers with what can be
 * read straight off the sketch. The fixture saves the sketch to a file, loads it as a dataset and
 * sends requests to the routing, geocoding, tile and footprint services by URL. Positions go in as
 * steps from the sketch's origin, and route and waypoint positions are turned back into steps, so
 * expectations use the sketch's own numbers. The later tests look inside the formats: vector tile
 * fields, XML elements and the colours of single pixels.
 */
#include <protozero/pbf_reader.hpp>

#include <QXmlStreamReader>

#include "server/geodata/GeodataService.h"
#include "server/geodata/tiles/TileStyle.h"
#include "tests/server/geodata/MapServices.h"

namespace vusk::server {
namespace {

using Steps = std::vector<std::pair<double, double>>;

/// A square of streets whose south side is one-way eastwards, with a loop at its north-east corner
/// and a one-way dead end at its north-west corner.
test::OsmSketch Village() {
    test::OsmSketch sketch;
    sketch.Node(1, 0, 0)
        .Node(2, 4, 0)
        .Node(3, 4, 4)
        .Node(4, 0, 4)
        .Node(5, -3, 4)
        .Node(6, 6, 4)
        .Node(7, 6, 6);
    // The nodes are listed from east to west, and a oneway of -1 allows travel only against that
    // order, from node 1 to node 2.
    sketch.Way(1, {2, 1}, {{"highway", "residential"}, {"name", "South Street"}, {"oneway", "-1"}});
    sketch.Way(2, {2, 3, 4, 1}, {{"highway", "residential"}, {"name", "Ring Road"}});
    // A car can get from node 4 to node 5 but not back, which the test of Nearest relies on.
    sketch.Way(3, {4, 5}, {{"highway", "residential"}, {"name", "Trap"}, {"oneway", "yes"}});
    // The loop is entered and left at node 3 and driven 3, 6, 7, 3. It has no name, so answers
    // about it must borrow one.
    sketch.Way(4, {3, 6, 7, 3}, {{"highway", "service"}, {"oneway", "yes"}});
    // This diagonal would be the shortest way between two corners of the square if cars could use
    // it.
    sketch.Way(5, {1, 3}, {{"highway", "footway"}, {"name", "Short Cut"}});
    // The house reaches from 1 to 1.4 east and from 0.2 to 0.5 north, so its centre is at (1.2,
    // 0.35), where the geocoder and raster tests look for it.
    sketch.Node(10, 1, 0.2).Node(11, 1.4, 0.2).Node(12, 1.4, 0.5).Node(13, 1, 0.5);
    sketch.Way(10, {10, 11, 12, 13, 10},
               {{"building", "yes"}, {"building:levels", "3"}, {"addr:housenumber", "7a"}});
    // The bank has no name and must stay out of the vector tile, where the test expects the café
    // as the single feature.
    sketch.Node(20, 3, 1, {{"amenity", "cafe"}, {"name", "Café Süß"}})
        .Node(21, 3, 1.1, {{"amenity", "bank"}});
    sketch.Node(22, 2, 2, {{"place", "town"}, {"name", "Testing"}});
    return sketch.Node(23, 3, 2, {{"place", "suburb"}, {"name", "East End"}});
}

class MapService : public testing::Test {
protected:
    /// The route through some points, in the sketch's steps.
    Steps Drive(const Steps& stops) {
        std::vector<LatLon> positions;
        for (const auto& [east, north] : stops) positions.push_back(sketch.At(east, north));
        const Json answer = services.Route(positions);
        Steps steps;
        for (const Json& position : answer.at("routes")[0]["geometry"]["coordinates"])
            steps.push_back(StepOf(position));
        return steps;
    }

    // Takes longitude first, as the answers give it, and rounds to a tenth of a step to absorb
    // floating-point noise: 0.0013 degrees becomes 13 and then 1.3.
    Steps::value_type StepOf(const Json& lonLat) const {
        const auto step = [](double degrees) { return std::round(degrees * 1e4) / 10; };
        return {step(lonLat[0].get<double>() - sketch.origin.lon),
                step(lonLat[1].get<double>() - sketch.origin.lat)};
    }

    // Must stay above the services, because members are initialised in the order of their
    // declaration and the services load this sketch.
    test::OsmSketch sketch = Village();
    test::MapServices services{*sketch.Load()};
    const LatLon faraway{40, 10};
};

TEST_F(MapService, RoutesKeepToRoadsAndTheirDirection) {
    EXPECT_EQ(Drive({{1, -1}, {3, 0}}), (Steps{{1, 0}, {3, 0}}));
    // Two steps west along South Street are forbidden, so the route goes all the way round the
    // square.
    EXPECT_EQ(Drive({{3, 0}, {1, 0}}), (Steps{{3, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 0}}));
    EXPECT_EQ(Drive({{0, 1}, {4, 1}}), (Steps{{0, 1}, {0, 0}, {4, 0}, {4, 1}}));
    EXPECT_EQ(Drive({{4, 1}, {0, 1}}), (Steps{{4, 1}, {4, 4}, {0, 4}, {0, 1}}));
    // The middle stop lies on the one-way loop, so the car cannot turn there and has to finish the
    // loop through (6, 6).
    EXPECT_EQ(Drive({{4, 3}, {6, 5}, {4, 2}}),
              (Steps{{4, 3}, {4, 4}, {6, 4}, {6, 5}, {6, 6}, {4, 4}, {4, 2}}));
    // Equal stops still give a line with two points, not an empty one.
    EXPECT_EQ(Drive({{2, 0}, {2, 0}}), (Steps{{2, 0}, {2, 0}}));
}

TEST_F(MapService, ARouteTellsItsLength) {
    // Four steps north are 0.004 degrees of latitude, at about 111.2 km per degree.
    const Json route = services.Route({sketch.At(4, 0), sketch.At(4, 4)})["routes"][0];
    EXPECT_NEAR(route["distance"], 445, 1);
}

TEST_F(MapService, NearestPassesOverFootpathsAndRoadsWithoutAWayBack) {
    // The footpath passes within 74 m of this point, yet South Street, one step or 111 m away, is
    // the answer.
    const Json south = services.Nearest(sketch.At(2, 1))["waypoints"][0];
    EXPECT_EQ(south["name"], "South Street");
    EXPECT_EQ(StepOf(south["location"]), std::pair(2.0, 0.0));
    EXPECT_NEAR(south["distance"], 111, 1);

    // The point lies right on Trap, but the answer is the street at the end from which Trap is
    // entered.
    EXPECT_EQ(services.Nearest(sketch.At(-2, 4))["waypoints"][0]["name"], "Ring Road");
}

TEST_F(MapService, ARoadWithoutANameIsToldByTheStreetBesideIt) {
    // Ring Road's corner is half a step west of the snapped position, about 37 m at this latitude.
    const Json drive = services.Nearest(sketch.At(4.5, 4.1))["waypoints"][0];
    EXPECT_EQ(StepOf(drive["location"]), std::pair(4.5, 4.0)) << "It stays on its own road.";
    EXPECT_EQ(drive["name"], "Ring Road");

    // Here the same corner is two steps west and one south of the road, about 185 m away.
    EXPECT_EQ(services.Nearest(sketch.At(6.2, 5))["waypoints"][0]["name"], "")
        << "Two blocks off, no street is near enough to stand for it.";
}

TEST_F(MapService, BadRequestsGetEachServicesOwnRefusal) {
    // Paths put longitude before latitude, so 10,40 is the spot far from the sketch. A place where
    // nothing is found is an error for routing but a plain 200 for the geocoders. Zoom 3 has
    // columns 0 to 7, so column 8 is the first one outside the map.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"/osrm/nearest/v1/driving/10,40", 400, "NoSegment"},
        {"/osrm/nearest/v1/driving/16.4,nan", 400, "InvalidQuery"},
        {"/osrm/nearest/v1/driving/16.4,91", 400, "InvalidQuery"},
        {"/osrm/route/v1/driving/16.4,48.2", 400, "InvalidOptions"},
        {"/osrm/route/v1/driving/16.4,48.2;10,40", 400, "NoSegment"},
        {"/nominatim/reverse?lat=40&lon=10", 200, "Unable to geocode"},
        {"/nominatim/reverse?lat=40", 400, "error"},
        {"/geocoding/v5/places/10,40.json", 200, R"("features":[])"},
        {"/geocoding/v5/places/Paris.json", 422, "message"},
        {"/tiles/styles/v1/owner/light/tiles/256/3/8/0", 404, "not found"},
        {"/tiles/styles/v1/owner/light/tiles/256/99/0/0", 404, "not found"},
        {"/tiles/styles/", 404, "not found"},
        {"/tiles/vector/v4/streets/15/-1/0.vector.pbf", 404, "not found"},
        {"/overpass/api/interpreter?data=node(1);out;", 400, "bounding box"},
    };
    for (const auto& [path, status, text] : cases) {
        const HttpResponse response = services.Get(path);
        EXPECT_EQ(response.status, status) << path;
        EXPECT_THAT(response.body, testing::HasSubstr(text)) << path;
    }
}

TEST_F(MapService, BothGeocodersNameTheSameHouse) {
    // The house has a number but no street of its own, so both geocoders must take the street from
    // the road beside it.
    const Json nominatim = services.Nominatim(sketch.At(1.3, 0.4));
    EXPECT_EQ(nominatim["address"],
              *ParseJson(R"({"house_number": "7a", "road": "South Street", "suburb": "East End",
        "city": "Testing", "state": "Testing", "country": "Austria", "country_code": "at"})"));
    // The answer is the centre of the house, 0.35 steps north of the origin, and not the point
    // that was asked for.
    EXPECT_EQ(nominatim["lat"], "48.2003500");

    const Json features = services.Geocode(sketch.At(1.3, 0.4))["features"];
    EXPECT_EQ(features[0]["text"], "South Street");
    EXPECT_EQ(features[0]["address"], "7a");
    EXPECT_EQ(features[0]["center"], Json::array({16.4012, 48.20035}));
    EXPECT_EQ(features[0]["context"].back()["short_code"], "at");
    EXPECT_EQ(features[2]["text"], "East End");
    EXPECT_EQ(features[3]["text"], "Testing");
}

TEST_F(MapService, AwayFromHousesTheAddressIsTheRoadWithTheNearestName) {
    // Snaps to the east side of the loop, at 6 steps. The geocoder names Ring Road here, although
    // Nearest leaves the name empty for a point beside the same stretch.
    const Json answer = services.Nominatim(sketch.At(6.5, 5));
    EXPECT_EQ(answer["lon"], "16.4060000");
    EXPECT_EQ(answer["address"]["road"], "Ring Road");
    EXPECT_FALSE(answer["address"].contains("house_number"));
}

TEST_F(MapService, VectorTilesHoldTheNamedPlaces) {
    const Point cafe = Project(sketch.At(3, 1));
    const TileId tile = TileId::At(cafe, 15);
    const std::string bytes =
        services.Get(fmt::format("/tiles/vector/v4/a,b/15/{}/{}.vector.pbf?sku=", tile.x, tile.y))
            .body;

    // Field 3 of a vector tile is a layer. Inside it, field 1 is the name, 2 a feature, 3 a key
    // and 4 a value. Each field has to be read or skipped before the next call of next().
    protozero::pbf_reader message(bytes);
    ASSERT_TRUE(message.next(3));
    std::vector<std::string> keys, values;
    std::vector<std::vector<uint32_t>> packed;
    for (protozero::pbf_reader layer = message.get_message(); layer.next();) {
        if (layer.tag() == 1) {
            EXPECT_EQ(layer.get_string(), "poi_label");
        } else if (layer.tag() == 3) {
            keys.push_back(layer.get_string());
        } else if (layer.tag() == 2 || layer.tag() == 4) {
            const bool isValue = layer.tag() == 4;
            for (protozero::pbf_reader inner = layer.get_message(); inner.next();) {
                if (isValue) {
                    values.push_back(inner.get_string());
                } else if (inner.tag() == 2 || inner.tag() == 4) {
                    // In a feature, field 2 holds pairs of key and value indices and field 4 the
                    // geometry. They are only collected here, since the keys and values they refer
                    // to may come later in the layer.
                    const auto numbers = inner.get_packed_uint32();
                    packed.emplace_back(numbers.begin(), numbers.end());
                } else {
                    inner.skip();
                }
            }
        } else {
            layer.skip();
        }
    }
    // Two lists mean exactly one feature: first its tags, then its geometry. The code below
    // depends on that order.
    ASSERT_EQ(packed.size(), 2);
    std::map<std::string, std::string> properties;
    for (size_t i = 0; i < packed[0].size(); i += 2)
        properties[keys.at(packed[0][i])] = values.at(packed[0][i + 1]);
    EXPECT_EQ(properties,
              (decltype(properties){{"name", "Café Süß"}, {"type", "Cafe"}, {"maki", "cafe"}}));
    // The geometry is a move command followed by x and y in zigzag coding, where a positive number
    // is stored doubled: 200 stands for 100. The result counts in 4096ths of the tile's width.
    const Point offset{packed[1][1] / 2.0, packed[1][2] / 2.0};
    EXPECT_LT(Distance(tile.Bounds().min + offset * (tile.Bounds().Size().x / 4096), cafe), 0.3);
}

TEST_F(MapService, OverpassGivesTheFootprintsInABox) {
    // Lists the names of the opening tags in document order, which shows the structure without
    // depending on ids or attributes.
    const auto elementsFor = [&](const HttpRequest& request) {
        QXmlStreamReader xml(QByteArray::fromStdString(services.Send(request).body));
        QStringList names;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                names.push_back(xml.name().toString());
        }
        EXPECT_FALSE(xml.hasError());
        return names.join(' ').toStdString();
    };
    // The box is south, west, north, east. The house lies between 48.2002 and 48.2005 north, so it
    // is inside the first box and outside the one that begins at 48.21.
    const auto query = [](const char* box) {
        return fmt::format("(way['building']({0});relation['building']({0}););out;>;out skel qt;",
                           box);
    };
    const std::string url = "http://maps.test/overpass/api/interpreter";
    const std::string here = query("48.2,16.4,48.21,16.41");
    // The closed outline refers to five nodes, but the first and last are the same, so four nodes
    // follow.
    const std::string house = "osm way nd nd nd nd nd tag tag node node node node";

    EXPECT_EQ(elementsFor({.url = url + "?data=" + UrlEncode(here)}), house);
    EXPECT_EQ(elementsFor({.method = "POST", .url = url, .body = "data=" + UrlEncode(here)}),
              house);
    // The query may also be the bare body, without the data= of a form and without URL encoding.
    EXPECT_EQ(elementsFor({.method = "POST", .url = url, .body = here}), house);
    EXPECT_EQ(elementsFor({.method = "POST", .url = url, .body = query("48.21,16.4,48.22,16.41")}),
              "osm");
}

TEST_F(MapService, RasterTilesShowThingsWhereTheyAreInEachStyle) {
    for (const auto& [name, look] :
         {std::pair{"light", TileLook::Light}, {"vuskdark00", TileLook::Dark}}) {
        const TileStyle& style = TileStyle::Of(look);
        EXPECT_EQ(services.ColourAt(sketch.At(4, 0), 18, name), style.street.fill);
        EXPECT_EQ(services.ColourAt(sketch.At(1.2, 0.35), 18, name), style.building);
        EXPECT_EQ(services.ColourAt(faraway, 18, name), style.land);
    }
    // The satellite look is compared loosely, by its green part alone, because its ground need not
    // have one flat colour.
    const QColor ground(services.ColourAt(sketch.At(3, 1), 18, "satellite"));
    EXPECT_NEAR(ground.green(), qGreen(TileStyle::Of(TileLook::Satellite).land), 25);
    // An image that cannot be decoded has width 0, so this also checks that the tile is a readable
    // picture.
    for (const int zoom : {0, 3, 20})
        EXPECT_EQ(services.Tile(TileId::At(Project(sketch.origin), zoom)).width(), 256);
}

}  // namespace
}  // namespace vusk::server
