/*
 * Tests the services that turn a coordinate into a street and place names, with the game's
 * transport passing on the test server's answers, fixed replies or faults. The service the game
 * hands out as IReverseGeocodingService asks the map service while its weekly quota lasts and
 * otherwise, or when that answer is not enough, Nominatim. The single services are also tested
 * alone. Searches are asynchronous, so the game has to run until the callback comes; the quota is
 * kept in the saved game, where tests read and change it.
 */
#include <gmock/gmock.h>

#include <QLocale>

#include "core/time/VuskDateTime.h"
#include "map/geo/MapMath.h"
#include "map/geocoding/MapBoxReverseGeocodingService.h"
#include "map/geocoding/MetaReverseGeocodingService.h"
#include "map/geocoding/NominatimReverseGeocodingService.h"
#include "map/geocoding/OSRMReverseGeocodingService.h"
#include "platform/base/Files.h"
#include "platform/engine/Time.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SharedFiles.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// The test server has no address for this point. Tests with fixed replies search here too, so that
// what they find can only come from the reply.
constexpr Vector2d Ocean{30.5, -40};

struct Geocoding : testing::Test {
    Geocoding() { game.Play(); }

    // Starts the search and runs the game until the callback has filled `place`, for at most 12
    // seconds. When that time is up the test is marked as failed and an empty place is returned,
    // so that the caller's checks can still run.
    VuskLocationWithFeatures Search(IReverseGeocodingService& service, Vector2d coords,
                                    bool inEnglish = false) {
        std::optional<VuskLocationWithFeatures> place;
        service.SearchForFeaturesAsync(
            coords,
            [&](const auto& location, const auto& names) { place.emplace(location, names); },
            inEnglish);
        EXPECT_TRUE(game.RunUntil([&] { return place.has_value(); }, 12));
        return place.value_or(VuskLocationWithFeatures{});
    }

    IReverseGeocodingService& Meta() { return game.Get<IReverseGeocodingService>(); }
    auto& MapService() { return game.Get<MapBoxReverseGeocodingService>(); }
    auto& Nominatim() { return game.Get<NominatimReverseGeocodingService>(); }

    TestGame game;
    // Read from the game, so it has to be declared after it.
    const Vector2d centre = game.location.position;
};

TEST_F(Geocoding, BothGeocodersNameTheSameAddressInTheTown) {
    const auto mapped = Search(MapService(), centre, true);
    const auto named = Search(Nominatim(), centre, true);
    ASSERT_TRUE(VuskLocationFeatures::IsValid(named.features));
    EXPECT_EQ(named.features->cityName, "Alderbridge");
    EXPECT_EQ(named.features->regionName, "england");
    EXPECT_EQ(named.features->countryName, "united kingdom");
    EXPECT_EQ(named.features->twoLetterCode, "GB");
    EXPECT_EQ(mapped.features, named.features);
    EXPECT_EQ(mapped.location.streetName, named.location.streetName);
    EXPECT_LT(MapMath::Distance(mapped.Coords(), named.Coords()), 1);
    EXPECT_LT(MapMath::Distance(named.Coords(), centre), 200);

    EXPECT_EQ(game.transport.Sent("/geocoding/").back().Query("language"), "en");
    // Nominatim gets the coordinate and the language in its address; the count of requests is kept
    // by parts of the address such as this one.
    EXPECT_THAT(game.transport.Sent("/nominatim/reverse?lat=52.25&lon=-1.4&").at(0).url,
                EndsWith("&format=json&accept-language=en"));

    // This service knows streets only: the street name is there, but the features are not valid.
    const auto street = Search(Spawn<OSRMReverseGeocodingService>(), centre);
    EXPECT_TRUE(street.location.streetName);
    EXPECT_FALSE(VuskLocationFeatures::IsValid(street.features));
}

TEST_F(Geocoding, TheMapServiceIsAskedOnceAWeek) {
    // The counts cover the whole test, so each pair is the total so far and only its change tells
    // which service was asked.
    const auto searchAndCount = [this] {
        EXPECT_TRUE(VuskLocationFeatures::IsValid(Search(Meta(), centre).features));
        return std::pair(std::ssize(game.transport.Sent("/geocoding/")),
                         std::ssize(game.transport.Sent("/nominatim/")));
    };
    EXPECT_THAT(searchAndCount(), testing::Pair(1, 0));
    // The one request of the week is spent, so the second search goes to Nominatim alone.
    EXPECT_THAT(searchAndCount(), testing::Pair(1, 1));
    game.PassTime(TimeSpan::FromDays(4));  // Sunday.
    game.Play();
    // Marks week 20 as used. On the Sunday the map service is still not asked, so that day belongs
    // to week 20; on the Monday after it week 21 begins with a new quota.
    game.Saved().buildingsGeocodingQuota = {.period = 20, .usage = 1};
    EXPECT_THAT(searchAndCount(), testing::Pair(1, 2));
    game.PassTime(TimeSpan::FromDays(1));
    EXPECT_THAT(searchAndCount(), testing::Pair(2, 2));
    EXPECT_EQ(game.Saved().buildingsGeocodingQuota.period, 21);
    EXPECT_THAT(game.transport.Sent("/nominatim/").back().url, Not(HasSubstr("language")));
}

TEST_F(Geocoding, TheFirstWeekHoldsNewYearsDayAndWeeksBeginOnMonday) {
    // With the system time marked as not valid the fallback time is used, which lets the loop
    // below choose the day.
    VuskDateTime::SetIsSystemTimeValid(false);
    // 1 January 2023 was a Sunday, so the first week is that one day and Monday the 2nd is already
    // in week 2. ISO weeks would count that Sunday to the year before. 2024 began on a Monday, so
    // its first week is full and ends on the 7th.
    const std::pair<DateTime, int> cases[] = {
        {DateTime::Utc(2023, 1, 1), 1},    {DateTime::Utc(2023, 1, 2), 2},
        {DateTime::Utc(2024, 1, 7), 1},    {DateTime::Utc(2024, 1, 8), 2},
        {DateTime::Utc(2026, 12, 31), 53}, {DateTime::Utc(2027, 1, 1), 1}};
    for (const auto& [day, week] : cases) {
        VuskDateTime::SetFallbackTimeUtc(day);
        EXPECT_EQ(MetaReverseGeocodingService::MapboxGeocodingQuotaPeriod(), week)
            << day.ToString();
    }
}

TEST_F(Geocoding, AnAnswerWithoutACountryCountsAndFallsBackToNominatim) {
    // The reply has a street and a centre but no country. It uses up the quota all the same, and
    // the country then comes from Nominatim.
    game.transport.Answer("/geocoding/", R"({"features":[{"text":"Quay","center":[1,2]}]})");
    EXPECT_EQ(Search(Meta(), centre).features.value().twoLetterCode, "GB");
    EXPECT_EQ(game.Saved().buildingsGeocodingQuota.usage, 1);
}

TEST_F(Geocoding, EveryFailureGivesTheCoordinateBackWithoutStreetOrFeatures) {
    const auto expectNothingAt = [this](Vector2d coords) {
        // Clears the quota, as otherwise only the first round would reach the map service and its
        // faults would go untested.
        game.Saved().buildingsGeocodingQuota.usage = 0;
        std::optional<VuskLocationWithFeatures> place;
        Meta().SearchForFeaturesAsync(
            coords,
            [&](const auto& location, const auto& names) { place.emplace(location, names); },
            false);
        // Waits longer than Search does, because both services may have to time out one after the
        // other.
        ASSERT_TRUE(game.RunUntil([&] { return place.has_value(); }, 21));
        EXPECT_EQ(place->Coords(), coords);
        EXPECT_EQ(place->location.streetName, std::nullopt);
        EXPECT_EQ(place->features, std::nullopt);
    };
    expectNothingAt(Ocean);
    for (const Fault fault :
         {Fault::Offline, Fault::NoAnswer, Fault::ServerError, Fault::Garbage}) {
        game.transport.Break("/geocoding/", fault);
        game.transport.Break("/nominatim/", fault);
        expectNothingAt(centre);
    }
    // These replies are readable but lack something needed: a feature without a centre, no object
    // at all, and an address without a coordinate.
    game.transport.Answer("/geocoding/", R"({"features":[{"text":"No centre"}]})");
    for (const char* body : {"null", R"({"address":{"country_code":"de"}})"}) {
        game.transport.Answer("/nominatim/", body);
        expectNothingAt(centre);
    }
}

TEST_F(Geocoding, FillsGapsFromTheCountyAndFromTheRepliesLaterFeatures) {
    // Codes and names are cased alike on every device: a Turkish one must not dot the i.
    const QLocale deviceLocale;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The longitude comes as text and the city is blank, so the county takes the city's place and
    // the empty part stays empty.
    game.transport.Answer("/nominatim/", R"({"lat":48.1,"lon":"11.5","address":{"road":"Ring",
        "city":" ","county":"Dachau","state":"ÖBERBAYERN","country":"Italy","country_code":"it"}})");
    const auto named = Search(Nominatim(), Ocean);
    // Put back before the checks, so that the Turkish locale does not reach them or later tests.
    QLocale::setDefault(deviceLocale);
    // The street name is the road, a space and the house number, so without a number it ends in
    // the space.
    EXPECT_EQ(named.location.ToString(), "VuskLocation(Coords: (48.1, 11.5), StreetName: Ring )");
    EXPECT_EQ(named.features, (VuskLocationFeatures{"Dachau", "", "öberbayern", "italy", "IT"}));

    // The first feature gives the street, the coordinate, longitude first, and through its context
    // the country. The named ones after it give part, city and region; the two without a text add
    // nothing.
    game.transport.Answer("/geocoding/", R"({"features":[
        {"text":"Ring","address":"7","center":[11.5,48.1],
         "context":[{"id":"country.1","text":"Germany","short_code":"de"}]},
        {"center":[0,0]}, {"text":"Part","center":[0,0]}, {"text":"City","center":[0,0]},
        {"center":[0,0]}, {"text":"Region","center":[0,0]}]})");
    const auto mapped = Search(MapService(), Ocean);
    EXPECT_EQ(mapped.location.ToString(), "VuskLocation(Coords: (48.1, 11.5), StreetName: Ring 7)");
    EXPECT_EQ(mapped.features, (VuskLocationFeatures{"City", "Part", "region", "germany", "DE"}));
}

TEST_F(Geocoding, NominatimIsAskedAtMostOnceASecond) {
    std::vector<double> times;
    game.transport.Answer("/nominatim/", [&](const HttpRequest&) {
        // Notes when each request reaches the server. The answer is an error, so the pace must
        // hold for failed requests too.
        times.push_back(Time::Real());
        return HttpResponse{.status = 429};
    });
    // Starts all three at once; they leave at about 0, 1.03 and 2.06 seconds, which fits into the
    // three seconds below.
    for (int search = 0; search < 3; ++search)
        Nominatim().SearchForFeaturesAsync(centre, {}, false);
    game.Run(3);
    ASSERT_THAT(times, SizeIs(3));
    // The tolerance allows 1.00 to 1.06 seconds, so a gap shorter than a second fails.
    EXPECT_NEAR(times[1] - times[0], 1.03, 0.03);
    EXPECT_NEAR(times[2] - times[1], 1.03, 0.03);
}

TEST_F(Geocoding, ReadsARealNominatimAnswer) {
    const auto file = SharedFile("wire/nominatim_reverse_paris_cafe.json");
    if (!file) GTEST_SKIP() << "VUSK_SHARED is not set";
    game.transport.Answer("/nominatim/", ReadFile(*file).value());
    const auto place = Search(Nominatim(), Ocean);
    EXPECT_EQ(place.Coords(), (Vector2d{48.8604416, 2.3503543}));
    // The place has no house number in its street name, hence the space at the end.
    EXPECT_EQ(place.location.streetName, "Rue Quincampoix ");
    EXPECT_EQ(place.features, (VuskLocationFeatures{"Paris", "Paris 4e Arrondissement",
                                                    "île-de-france", "france", "FR"}));
}

}  // namespace
}  // namespace vusk::test
