/*
 * Checks the lookups of the configuration assets, above all what they answer when a row is
 * missing, empty or repeated. Most cases build a small config by hand, and the league colours are
 * read from the shipped data. A failed lookup gives a usable default, an empty string or null, and
 * the tests count log messages to pin down which failures are reported.
 */
#include <gmock/gmock.h>

#include "foundation/config/GameData.h"
#include "platform/base/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFiles.h"

namespace vusk::test {
namespace {

TEST(Assets, LeagueColoursStopAtBothEnds) {
    using enum LeagueTier;
    using enum LeagueChangeDirection;
    const LeagueConfigs leagues = GameData::Shipped().leagueConfigs;
    const std::tuple<LeagueTier, LeagueChangeDirection, LeagueTier> cases[] = {
        {Bronze, LevelDown, Bronze},
        {Gold, LevelDown, Silver},
        {Gold, None, Gold},
        {Gold, LevelUp, Platin},
        {Diamond, LevelUp, Diamond}};
    // Comparing with the colour of the expected tier keeps the test valid when the colours are
    // changed. Bronze cannot fall and Diamond cannot rise, so both keep their own colour.
    for (const auto& [tier, change, expected] : cases)
        EXPECT_EQ(leagues.GetColorWithLeagueChange(tier, change),
                  leagues.Find(expected)->mainColor);

    // Without any configs the answer is opaque white. The message names Gold, the tier passed in,
    // although the change would lead to Platin.
    EXPECT_EQ(LeagueConfigs{}.GetColorWithLeagueChange(Gold, LevelUp), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(LogCapture::Contains("Could not find color for LeagueTier: Gold"));
}

TEST(Assets, OnlyThePlainTaskLookupFallsBackToTheDefaultSprite) {
    const MasteryTaskSprites tasks{"default",
                                   {{.task = "Bare", .spriteHospital = "ignored"},
                                    {.task = "Typed",
                                     .sprite = "own",
                                     .hasTypeSprites = true,
                                     .spriteHospital = "cross",
                                     .unitSprites = {{"Bagger", "digger"}}}}};
    // Bare has no sprite and no type sprites. The plain lookup replaces the empty name with the
    // default, while the lookup by building returns it empty and ignores the hospital sprite,
    // because hasTypeSprites is not set.
    EXPECT_EQ(tasks.FindSprite("Bare"), "default");
    EXPECT_EQ(tasks.FindSprite("Bare", BuildingType::Hospital), "");
    EXPECT_EQ(tasks.FindSprite("Unknown", BuildingType::Hospital), "default");
    EXPECT_EQ(tasks.FindSprite("Typed", BuildingType::Hospital), "cross");
    // A building without a sprite in the row gets the row's own sprite, but a unit missing from
    // unitSprites gives an empty name.
    EXPECT_EQ(tasks.FindSprite("Typed", BuildingType::OperationsCenter), "own");
    EXPECT_EQ(tasks.FindSprite("Typed", "Bagger"), "digger");
    EXPECT_EQ(tasks.FindSprite("Typed", "Mobilkran"), "");
}

TEST(Assets, MissingUnitsAndTitlesAreReportedEachTime) {
    const UnitsConfig units;
    EXPECT_EQ(units.FindConfig(""), nullptr);
    EXPECT_EQ(units.FindConfig("Zeppelin"), nullptr);
    EXPECT_EQ(units.FindClassConfig("Zeppelin"), nullptr);
    // Three lookups return null, yet the message is counted twice.
    EXPECT_EQ(LogCapture::Count("No config found for unitName"), 2);

    const PlayerTitlesConfig titles{"default", "lock", {{1, "star", ""}}};
    EXPECT_EQ(titles.FindSprite(1), "star");
    EXPECT_EQ(titles.FindLockedSprite(1), "lock");
    EXPECT_EQ(titles.FindSprite(2), "default");
    // The two fallbacks are the two reports: title 1 has an empty locked sprite, and title 2 has
    // no row.
    EXPECT_EQ(LogCapture::Count("Failed to find sprite for index"), 2);
}

TEST(Assets, FlagsFallBackToTheUnknownCountry) {
    const TempFolder folder;
    const CountryFlagsConfig flags{folder.Path() / "flags"};
    for (const char* name : {"de.svg", "xx.svg"}) ASSERT_TRUE(WriteFile(flags.atlas / name, ""));
    EXPECT_EQ(flags.FindSpriteSafe("DE"), "flags/de");
    // The last code leads back to the existing de.svg when joined to the atlas folder, so a mere
    // check that the file exists would accept it. It has to end at the unknown flag like any other
    // bad code.
    for (const char* code : {"fr", "", "../flags/de"})
        EXPECT_EQ(flags.FindSpriteSafe(code), "flags/xx");
}

TEST(Assets, TheFirstOfTwoDuplicatesStays) {
    WeatherSprites weather;
    weather.weatherSpritesList = {{"weather_sun", "first"}, {"weather_sun", "second"}};
    EXPECT_EQ(weather.GetWeatherSprite("sun"), "first");
    EXPECT_EQ(weather.GetWeatherLoginSprite("sun"), "");

    CountryCapitalsGeoCoordinates capitals;
    capitals.countryCapitalGeoCoordinates = {{"malta", "", 14, "", 35, "MT"},
                                             {"malta", "", 1, "", 2, "mt"}};
    // Rows hold longitude before latitude, each as text and then as number, while the result puts
    // latitude first: 14 and 35 become (35, 14).
    EXPECT_EQ(capitals.TryGetCapitalCoords("MT", "Malta"), (Vector2d{35, 14}));
    EXPECT_EQ(LogCapture::Errors().size(), 2U);
}

TEST(Assets, MergesNewCapitalsInOrderOrChangesNothing) {
    const TempFolder folder;
    const auto file = folder.Path() / "capitals.json";
    CountryCapitalsGeoCoordinates capitals;
    capitals.countryCapitalGeoCoordinates = {{"malta", "14.5", 0, "35.9", 0, "MT"}};

    // The latitude is no number, so the merge fails and the list keeps its one row.
    capitals.geoCoordinatesJson = R"([{"CountryName":"Atlantis","CapitalLatitude":"deep"}])";
    EXPECT_FALSE(capitals.GenerateFromJsonByMerge(file));
    EXPECT_EQ(capitals.countryCapitalGeoCoordinates.size(), 1U);

    capitals.geoCoordinatesJson = R"([
        {"CountryName":"Malta","CapitalLongitude":"0","CapitalLatitude":"0","CountryCode":"MT"},
        {"CountryName":"Denmark","CapitalLongitude":"12.6","CapitalLatitude":"55.7","CountryCode":"DK"}])";
    ASSERT_TRUE(capitals.GenerateFromJsonByMerge(file));
    ASSERT_EQ(capitals.countryCapitalGeoCoordinates.size(), 2U);
    // Denmark was added last but sorts before malta, with its name in lower case. Malta keeps its
    // old coordinates, not the zeros of the import.
    EXPECT_EQ(capitals.countryCapitalGeoCoordinates[0].ToString(), "denmark | 12.6 | 55.7 | DK");
    EXPECT_EQ(capitals.TryGetCapitalCoords("mt", "malta"), (Vector2d{35.9, 14.5}));
    EXPECT_THAT(*ReadFile(file), testing::HasSubstr(R"("CountryName": "denmark")"));
}

}  // namespace
}  // namespace vusk::test
