/*
 * Checks the routing service in a running game: the routes and roads it asks an OSRM server for,
 * and the choice of that server from a table in the title data. The helpers turn its callbacks
 * into return values by running the game until an answer arrives. Server choice depends on the
 * table loaded last, on the start territory in the save game and on servers resolved earlier, so
 * those tests load a table first and then set the territory.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/hub/GameController.h"
#include "foundation/settings/ITitleData.h"
#include "map/geo/MapMath.h"
#include "map/routing/VuskRoutingService.h"
#include "platform/base/Files.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SharedFiles.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Points = std::vector<Vector2d>;

constexpr Vector2d Gate{52.520008, 13.404954};
// The negative longitude and the seventh decimal show how numbers are written into a URL:
// 48.1234567 becomes 48.123457.
constexpr Vector2d West{48.1234567, -0.5};

struct Routing : testing::Test {
    Routing() { game.Play(); }

    VuskRoutingService& Service() { return game.Get<VuskRoutingService>(); }

    Points Route(Points waypoints) {
        // The optional tells an empty route, which is a valid answer, from no answer at all.
        std::optional<Points> route;
        Service().GetRouteAsync(std::move(waypoints), [&](Points answer) { route = answer; });
        // Half a second more than the ten after which the service gives up, so its own fallback
        // arrives before the wait fails.
        EXPECT_TRUE(game.RunUntil([&] { return route.has_value(); }, 10.5));
        return route.value_or(Points{});
    }

    VuskLocation Nearest(Vector2d coord) {
        std::optional<VuskLocation> road;
        Service().GetLocationAsync(coord, [&](const VuskLocation& answer) { road = answer; });
        EXPECT_TRUE(game.RunUntil([&] { return road.has_value(); }, 10.5));
        return road.value_or(VuskLocation{});
    }

    // New title data counts only once it is loaded, hence the Load and the three frames before a
    // test goes on.
    void UseTable(const std::optional<std::string>& json) {
        game.server->Admin().SetTitleData("RoutingServiceDynamicBaseUrl_v2", json);
        game.Get<ITitleData>().Load();
        game.Step(3);
    }

    void StartIn(const std::string& code, const std::string& region, const std::string& country) {
        game.Hub().SetStartTwoLetterCountryCode(code);
        game.Hub().SetStartRegionName(region);
        game.Hub().SetStartCountryName(country);
    }

    std::set<std::string> Endpoints() {
        std::set<std::string> drawn;
        // Collects the servers that random draws return. If two are equally likely, 30 draws miss
        // one of them about once in 500 million runs.
        for (int draw = 0; draw < 30; ++draw) drawn.insert(Service().BaseUrl());
        return drawn;
    }

    TestGame game;
};

// Holds one example of each special case: a code without countries ("XX"), a container without an
// endpoint ("gone"), a country with a default under the empty state name (canada) and one without
// any states (malta). "deutschland" is listed under a code but has no containers.
constexpr const char* Table = R"({
    "twoLetterCountryCodeToCountries": {"DE": ["germany", "deutschland"], "US": ["usa"], "XX": []},
    "countryNameToStateNameToContainers": {
        "germany": {"bavaria": ["c1", "c2"]},
        "usa": {"ohio": ["c1"], "texas": ["gone", "c2"]},
        "canada": {"quebec": ["c1"], "": ["c3"]},
        "italy": {"": ["gone"]},
        "malta": {}},
    "containerToEndpoint": {"c1": "A", "c2": "B", "c3": "C"},
    "fallbackEndpoint": "F"})";

TEST_F(Routing, SnapsToTheTownsStreetsAndDrivesAlongThem) {
    StartIn("GB", "england", "united kingdom");
    // Drops what start-up has logged, so the check for errors at the end covers only the requests
    // below.
    LogCapture::Clear();
    const Vector2d centre = game.location.position;
    const VuskLocation from = Nearest(centre);
    const VuskLocation to = Nearest(centre + Vector2d{0.01, 0.012});
    EXPECT_NE(from.streetName.value_or(""), "");
    EXPECT_LT(MapMath::Distance(from.coords, centre), 200);

    const Points route = Route({from.coords, to.coords});
    ASSERT_GT(route.size(), 5);
    // Both ends were already snapped to a road, so the route may not move them by more than a
    // metre.
    EXPECT_LT(MapMath::Distance(route.front(), from.coords), 1);
    EXPECT_LT(MapMath::Distance(route.back(), to.coords), 1);
    const Vector2d onTheWay = route[route.size() / 2];
    // A point in the middle of a route lies on a street, so asking for its nearest road must give
    // the same place back.
    EXPECT_LT(MapMath::Distance(Nearest(onTheWay).coords, onTheWay), 1);
    EXPECT_THAT(LogCapture::Errors(), IsEmpty());
}

TEST_F(Routing, WritesLongitudeFirstAndGivesTheInputBackOutsideTheMap) {
    // Outside the map's area the caller gets its own points back, not an empty route.
    EXPECT_THAT(Route({Gate, West}), ElementsAre(Gate, West));
    EXPECT_EQ(Nearest(West).coords, West);

    // Vector2d holds latitude first, while OSRM expects longitude first, so each pair is swapped
    // in the URL.
    EXPECT_EQ(game.transport.Sent("/route/").back().url,
              "http://vusk.test/osrm/route/v1/driving/13.404954,52.520008;-0.500000,48.123457"
              "?geometries=geojson");
    EXPECT_EQ(game.transport.Sent("/nearest/").back().url,
              "http://vusk.test/osrm/nearest/v1/driving/-0.500000,48.123457");
}

TEST_F(Routing, AnAnswerWithoutAUsableRouteOrRoadFallsBack) {
    for (
        const char* body :
        {"<html>", "null", R"({"code":"Ok","routes":[],"waypoints":[]})",
         R"({"routes":[{"geometry":null}],"waypoints":[{"name":"High Street"}]})",
         R"({"routes":[{"geometry":{"coordinates":[[1,2],[3]]}}],"waypoints":[{"location":[3]}]})"}) {
        game.transport.Answer("/osrm/", body);
        EXPECT_THAT(Route({Gate, West}), IsEmpty()) << body;
        const VuskLocation road = Nearest(Gate);
        EXPECT_EQ(road.coords, Gate) << body;
        EXPECT_EQ(road.streetName, std::nullopt) << body;
    }
}

TEST_F(Routing, ASilentServerGivesTheInputBackAfterTenSeconds) {
    game.transport.Break("/osrm/", Fault::NoAnswer);
    // A request without a callback has to survive its timeout too. The next one still answers
    // within 10.5 seconds, so it does not wait for the first to run out.
    Service().GetRouteAsync({Gate, West}, {});
    EXPECT_THAT(Route({Gate, West}), ElementsAre(Gate, West));
    EXPECT_EQ(Nearest(Gate).coords, Gate);
}

TEST_F(Routing, ReadsARealServersNearestRoad) {
    const auto file = SharedFile("wire/osrm_nearest_new_york.json");
    if (!file) GTEST_SKIP() << "VUSK_SHARED is not set";
    game.transport.Answer("/nearest/", ReadFile(*file).value());
    const VuskLocation road = Nearest(Gate);
    // The recorded reply has longitude first, so this also checks the swap on the way in.
    EXPECT_EQ(road.coords, (Vector2d{40.735508, -73.994582}));
    EXPECT_EQ(road.streetName, "West 13th Street");
}

TEST_F(Routing, TheStartTerritoryChoosesTheServers) {
    const struct {
        const char *code, *region, *country;
        std::set<std::string> endpoints;
        const char* savedCountry;
    } cases[] = {
        {"DE", "Hesse", "Germany", {"A", "B"}, "Germany"},
        {"de", "", "Atlantis", {"A", "B"}, "germany"},
        {"US", "Texas", "usa", {"B"}, "usa"},
        {"US", "Utah", "usa", {"F"}, "usa"},
        {"CA", "Yukon", "canada", {"C"}, "canada"},
        {"IT", "", "italy", {"F"}, "italy"},
        {"MT", "", "malta", {"F"}, "malta"},
        {"FR", "", "france", {"F"}, "france"},
        {"XX", "", "nowhere", {"F"}, "nowhere"},
    };
    UseTable(Table);
    for (const auto& start : cases) {
        StartIn(start.code, start.region, start.country);
        EXPECT_EQ(Endpoints(), start.endpoints) << start.country << " " << start.region;
        EXPECT_EQ(game.Saved().startCountryName, start.savedCountry);
    }
}

TEST_F(Routing, ResolvedServersOutliveAReloadedTableButNotAMove) {
    UseTable(Table);
    StartIn("US", "ohio", "usa");
    EXPECT_EQ(Service().BaseUrl(), "A");

    // The table now offers nothing but a blank fallback, yet the server that was resolved before
    // stays in use.
    UseTable(R"({"fallbackEndpoint": " "})");
    EXPECT_EQ(Service().BaseUrl(), "A");
    // A change of region makes the service resolve again. The blank fallback counts as none, so
    // the default address is used.
    game.Hub().SetStartRegionName("texas");
    EXPECT_EQ(Service().BaseUrl(), "http://vusk.test/osrm");

    game.server->Admin().SetTitleData("RoutingServiceBaseUrlDACH", "D");
    // The default address is not kept the way a resolved server is: without another move, "D"
    // takes its place as soon as the title data is loaded again. A missing table, broken JSON and
    // a JSON null all count as no table.
    for (const auto& broken : {std::optional<std::string>(), {"{"}, {"null"}}) {
        UseTable(broken);
        EXPECT_EQ(Service().BaseUrl(), "D");
        EXPECT_FALSE(Service().IsValidCountry("US", "ohio", "usa"));
        EXPECT_EQ(Service().ValidTwoLetterCountryCodes(), std::nullopt);
    }
}

TEST_F(Routing, TellsWhichTerritoriesAreServed) {
    UseTable(Table);
    // Code, state and country must fit together, so bavaria fails with an empty code. Endpoints
    // play no part: italy counts as served although its only container has none.
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"DE", "hesse", "germany", true}, {"", "bavaria", "germany", false},
        {"US", "ohio", "usa", true},      {"US", "utah", "usa", false},
        {"CA", "yukon", "canada", true},  {"IT", "", "italy", true},
        {"MT", "", "malta", false},       {"DE", "", "france", false},
    };
    for (const auto& [code, region, country, isServed] : cases)
        EXPECT_EQ(Service().IsValidCountry(code, region, country), isServed) << country << region;
}

TEST_F(Routing, DrawsAServedCountryAndKeepsAServedCode) {
    UseTable(Table);
    std::string code = "us";
    std::string name;
    Service().GetRandomValidTwoLetterCountryCodeAndRegion(code, name);
    // The code is kept as it was written, in lower case, and gets its only country.
    EXPECT_EQ(code + " " + name, "us usa");
    EXPECT_EQ(Service().GetRandomCountryNameFromTwoLetterCode("US"), "usa");
    EXPECT_EQ(Service().GetRandomCountryNameFromTwoLetterCode("XX"), std::nullopt);
    // "XX" is listed as a code although it has no country to draw.
    EXPECT_THAT(Service().ValidTwoLetterCountryCodes().value(), ElementsAre("DE", "US", "XX"));

    // With no codes at all, both arguments stay as they were, so the name is still the "usa" from
    // above. With MT as the only code, the unserved FR is replaced.
    for (const auto& [table, expected] :
         {std::pair{"{}", "FR usa"}, {R"({"MT": ["malta"]})", "MT malta"}}) {
        UseTable(fmt::format(R"({{"twoLetterCountryCodeToCountries": {}}})", table));
        code = "FR";
        Service().GetRandomValidTwoLetterCountryCodeAndRegion(code, name);
        EXPECT_EQ(code + " " + name, expected);
    }
}

}  // namespace
}  // namespace vusk::test
