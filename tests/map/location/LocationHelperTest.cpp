/*
 * Runs the search for a new player's start with a simulated phone, clock and server, then checks
 * the names given to countries, continents and streets. The device's position is tried first;
 * without one, the territory in the phone's culture gives the capital. A position is geocoded to
 * find its country, and if that country is not served, the capital of a served one is used. Play()
 * comes before the helper is asked, and Query() runs the game until the helper reports that the
 * location is settled.
 */
#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/geo/MapMath.h"
#include "map/location/ContinentHelper.h"
#include "map/location/LocationHelper.h"
#include "map/routing/VuskRoutingService.h"
#include "platform/base/Text.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using testing::IsEmpty;

constexpr Vector2d Vienna{48.21, 16.37};
constexpr Vector2d Ottawa{45.41, -75.7};
constexpr Vector2d Valletta{35.9, 14.51};

/// A new player whom no tutorial leads, on an Austrian phone.
struct StartLocation : testing::Test {
    StartLocation() { game.device.cultureName = "de-AT"; }

    LocationHelper& Helper() { return game.Get<LocationHelper>(); }

    /// How many seconds it took to settle.
    double Query() {
        Owner listener;
        bool isSettled = false;
        // Subscribed before the query, so that an event raised at once is not missed. The seconds
        // are those of the game's clock.
        Helper().OnHasValidUserLocation.Subscribe(&listener, [&] { isSettled = true; });
        const DateTime start = game.clock.UtcNow();
        Helper().QueryLocation();
        EXPECT_TRUE(game.RunUntil([&] { return isSettled; }));
        return (game.clock.UtcNow() - start).TotalSeconds();
    }

    void ExpectStart(const std::string& code, const std::string& country, Vector2d near) {
        EXPECT_EQ(game.Hub().StartTwoLetterCountryCode(), code);
        EXPECT_EQ(game.Hub().StartCountryName(), country);
        EXPECT_LT(MapMath::Distance(game.Hub().StartLocation(), near), 5000);
    }

    // The vector holds shared pointers, so the returned reference stays valid when more records
    // are added.
    template <class Record>
    static Record& Add(std::vector<std::shared_ptr<Record>>& records, Vector2d coords,
                       std::optional<std::string> street) {
        Record& record = *records.emplace_back(std::make_shared<Record>());
        record.coords = coords;
        record.streetName = std::move(street);
        return record;
    }

    TestGame game;
};

TEST_F(StartLocation, ANewPlayerStartsWhereTheDeviceIsButIsAskedOnlyOnce) {
    game.Play();
    Query();
    EXPECT_EQ(game.Hub().StartLocation(), game.location.position);
    ExpectStart("GB", "united kingdom", game.location.position);
    EXPECT_EQ(game.Hub().StartRegionName(), "england");
    EXPECT_TRUE(Helper().IsHomeBaseAtGPSLocation());
    EXPECT_EQ(game.location.Status(), LocationStatus::Stopped);
    EXPECT_THAT(LogCapture::Errors(), IsEmpty());

    // The second query does not go back to the device but gives the culture's capital.
    Query();
    ExpectStart("AT", "austria", Vienna);
}

TEST_F(StartLocation, WithoutAPositionThePlayerStartsInTheCulturesCapital) {
    for (const auto& [status, seconds] :
         {std::pair{LocationStatus::Failed, 0}, {LocationStatus::Initializing, 20}}) {
        // A failed service is given up at once, one that is still initializing after 20 s.
        game.location.statusOnceStarted = status;
        game.Play();
        // Clears the start that the round before has left.
        game.Hub().SetStartLocation({});
        EXPECT_NEAR(Query(), seconds, 0.5);
        ExpectStart("AT", "austria", Vienna);
        EXPECT_FALSE(Helper().IsHomeBaseAtGPSLocation());
    }
    EXPECT_EQ(game.location.Status(), LocationStatus::Stopped);

    // A culture without a territory leads to Canada.
    game.device.cultureName = "de";
    Query();
    ExpectStart("CA", "canada", Ottawa);
}

TEST_F(StartLocation, AReadingOfZeroKeepsTheProvisionalStart) {
    game.location.position = {};
    game.Play();
    // Sets Vienna as the provisional start, which the reading of (0, 0) must not replace.
    Helper().FallbackToCurrentCultureLocation(true);
    Query();
    ExpectStart("AT", "austria", Vienna);
}

TEST_F(StartLocation, AFailedGeocodingKeepsTheTerritoryAndStillSettles) {
    game.transport.Break("/geocoding/", Fault::NoAnswer);
    game.transport.Break("/nominatim/", Fault::NoAnswer);
    game.Play();
    Helper().FallbackToCurrentCultureLocation(true);
    Query();
    // A mixed result: the coordinates are the device's, while code and country are still those of
    // the provisional start.
    ExpectStart("AT", "austria", game.location.position);
}

TEST_F(StartLocation, AnUnservedCountryGivesTheCapitalOfAServedOne) {
    // Malta becomes the only country listed before the game starts. The British position then
    // yields Valletta, yet the home base still counts as being at the GPS location.
    game.server->Admin().SetTitleData("RoutingServiceDynamicBaseUrl_v2", R"({
        "twoLetterCountryCodeToCountries": {"MT": ["malta"]},
        "countryNameToStateNameToContainers": {"malta": {"": ["c"]}}})");
    game.Play();
    Query();
    ExpectStart("MT", "malta", Valletta);
    EXPECT_TRUE(Helper().IsHomeBaseAtGPSLocation());
}

TEST_F(StartLocation, APlayerWithABuildingOnlyHasAMissingTerritoryLookedUp) {
    game.Play();
    // About 1.1 km north of the device, so a start that was moved to the device would be noticed.
    const Vector2d home = game.location.position + Vector2d{0.01, 0};
    Add(game.Saved().buildings, home, "Mill Lane");
    game.Saved().startLocation = home;
    game.Saved().startCountryName = game.Saved().startRegionName = std::nullopt;
    Helper().QueryLocation();
    game.Step(5);
    EXPECT_EQ(game.Hub().StartLocation(), home);
    EXPECT_EQ(game.Hub().StartCountryName(), "united kingdom");
}

TEST_F(StartLocation, EveryCapitalsCountryIsServedByItsSystemNameAndHasAContinent) {
    game.Play();
    for (const auto& row :
         game.Get<GameConfig>().countryGeoCoordinates.countryCapitalGeoCoordinates) {
        game.device.cultureName = "en-" + row.countryCode;
        Helper().FallbackToCurrentCultureLocation(true);
        EXPECT_EQ(game.Hub().StartCountryName(), row.countryName);
        // The result is dropped; what counts is that no error has been logged by the end.
        ContinentHelper::FindFromTwoLetterCode(row.countryCode);
    }
    EXPECT_THAT(LogCapture::Errors(), IsEmpty());
}

TEST_F(StartLocation, NamesCountriesAndContinents) {
    game.Play();
    // With no home base code set so far, the phone's Austrian culture is not used instead.
    EXPECT_EQ(Helper().FindPlayerCountry(), "United States");
    game.Saved().homeBaseTwoLetterCode = "dk";
    EXPECT_EQ(Helper().FindPlayerCountry(), "Denmark");
    EXPECT_TRUE(RegionInfo::FromCulture("en-GB")->isMetric);
    // The territory decides here, not the language.
    EXPECT_FALSE(RegionInfo::FromCulture("es-US")->isMetric);

    using enum HighscoreRegion;
    // Codes are accepted in either case; unknown and empty ones give Oceania.
    for (const auto& [code, continent] :
         {std::pair{"de", Europe}, {"BR", SouthAmerica}, {"??", Oceania}, {"", Oceania}})
        EXPECT_EQ(ContinentHelper::FindFromTwoLetterCode(code), continent) << code;
}

TEST_F(StartLocation, APlaceWithoutAStreetBorrowsTheNearestOne) {
    game.Play();
    SaveGame& saved = game.Saved();
    const VuskLocation here({10, 10});
    EXPECT_EQ(Helper().GenerateFallbackStreetName(here.coords), "");
    EXPECT_EQ(Helper().VerifyStreetDisplayName("A1", &here), "A1");

    Add(saved.buildings, {10, 10}, " ").cityName = "Older";
    Add(saved.buildings, {10, 10}, std::nullopt).cityName = "Newer";
    Add(saved.buildings, {10, 11}, "Station Road").cityName = "Far";
    // The two nearest buildings have a blank and a missing street, so they are passed over for one
    // a whole degree away.
    EXPECT_EQ(Helper().GenerateFallbackStreetName(here.coords), "Station Road");
    Add(saved.operations, {10, 10}, "");
    Add(saved.operations, {10, 11}, "Fire Lane");
    // Fire Lane is as far away as Station Road, and the operation goes before the building. The
    // hotspot added next is only half a degree away and beats both.
    EXPECT_EQ(Helper().GenerateFallbackStreetName(here.coords), "Fire Lane");
    Add(saved.hotspots, {10, 10.5}, "Hot Street");
    EXPECT_EQ(Helper().GenerateFallbackStreetName(here.coords), "Hot Street");

    // Two buildings stand on this very spot, and the one added later gives its city. "A1" came
    // back unchanged above, when there was no building, and does so below without a location.
    EXPECT_EQ(Helper().VerifyStreetDisplayName("A1", &here), "Newer");
    EXPECT_EQ(Helper().VerifyStreetDisplayName("A1", nullptr), "A1");
    EXPECT_EQ(Helper().VerifyStreetDisplayName("Ring 3", &here), "Ring 3");
    EXPECT_EQ(Helper().VerifyStreetDisplayName(std::nullopt, &here), "");
}

}  // namespace
}  // namespace vusk::test
