/*
 * Checks the made-up weather in two ways. Most tests call WeatherAt directly and hold its JSON to
 * broad climate rules: latitude, season, day and night, and how often each kind comes. The last
 * one sends a request from a simulated device through the server's own handler and expects the
 * same JSON as a direct call at the server's clock time.
 */
#include <gmock/gmock.h>

#include "platform/net/BackendJsonRequests.h"
#include "platform/net/BackendRequests.h"
#include "platform/net/JsonMapping.h"
#include "server/geodata/Weather.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestServer.h"

namespace vusk::server {
namespace {

constexpr LatLon Vienna{48.2, 16.4};

// Averages one sample a day, taken at 8:00 UTC. It stops at day 28, which exists in any month, so
// the divisor is right for February too.
double MeanTemperature(LatLon position, int month) {
    double sum = 0;
    for (int day = 1; day <= 28; ++day)
        sum +=
            WeatherAt(position, DateTime::Utc(2025, month, day, 8))["main"]["temp"].get<double>();
    return sum / 28;
}

TEST(Weather, FollowsLatitudeAndSeason) {
    EXPECT_NEAR(MeanTemperature(Vienna, 1), 2, 5);
    EXPECT_NEAR(MeanTemperature(Vienna, 7), 20, 5);
    // South of the equator the seasons swap: January must be more than 5 degrees warmer than July.
    EXPECT_GT(MeanTemperature({-35, 149}, 1), MeanTemperature({-35, 149}, 7) + 5);
    EXPECT_GT(MeanTemperature({1, 104}, 1), 24);
}

TEST(Weather, HasDayAndNightByLocalTime) {
    // Takes the last letter of the icon name, which is 'd' by day and 'n' by night.
    const auto iconAt = [](LatLon position, int month, int hour) {
        return WeatherAt(position, DateTime::Utc(2025, month, 15, hour))["weather"][0]["icon"]
            .get<std::string>()
            .back();
    };
    EXPECT_EQ(iconAt(Vienna, 3, 11), 'd');
    EXPECT_EQ(iconAt(Vienna, 3, 23), 'n');
    // 139 degrees east is about 9 hours ahead of UTC, so 3:00 UTC is around noon there.
    EXPECT_EQ(iconAt({35, 139}, 3, 3), 'd');
    // This far north the June sun does not set, so it is day even at local midnight.
    EXPECT_EQ(iconAt({80, 15}, 6, 23), 'd');
}

TEST(Weather, AYearBringsEveryKindButMostlyCalmDays) {
    std::map<std::string, int> count;
    // Four samples a day make 1460. Each kind below must come up at least once but fewer than 243
    // times, and clear or cloudy samples must exceed 973.
    constexpr int Samples = 365 * 4;
    for (int i = 0; i < Samples; ++i) {
        const Json weather = WeatherAt(Vienna, DateTime::Utc(2025, 1, 1, 1).AddHours(6 * i));
        ++count[weather["weather"][0]["main"]];
        // Storm and Heat are counted on top of the main kind, so one sample can raise several
        // counters.
        if (weather["wind"]["speed"] > 17) ++count["Storm"];
        if (weather["main"]["temp"] > 30) ++count["Heat"];
    }
    for (const char* kind : {"Rain", "Drizzle", "Thunderstorm", "Snow", "Fog", "Storm", "Heat"}) {
        EXPECT_GT(count[kind], 0) << kind;
        EXPECT_LT(count[kind], Samples / 6) << kind;
    }
    EXPECT_GT(count["Clear"] + count["Clouds"], Samples * 2 / 3);
}

TEST(Weather, IsAlikeNearbyAndDiffersFarAway) {
    const auto temperatureAt = [](LatLon position) {
        return WeatherAt(position, DateTime::Utc(2025, 5, 1))["main"]["temp"].get<double>();
    };
    EXPECT_NEAR(temperatureAt({48.21, 16.41}), temperatureAt(Vienna), 0.5);
    EXPECT_NE(temperatureAt({48.2, 26.4}), temperatureAt(Vienna));
}

TEST(Weather, TheBackendAnswersForThePlaceAtItsOwnTime) {
    test::TestServer server;
    test::TestEngine device;
    device.settings.Merge(server->GameSettings());
    // The handler holds a reference to the server, which is declared before the device and
    // therefore outlives it.
    device.transport.Answer("",
                            [&](const HttpRequest& request) { return server->Handle(request); });
    BackendClient& backend = *Inject<BackendClient>();
    backend.Send(&backend, api::LoginRequest{.credential = "phone", .createAccount = true});
    ASSERT_TRUE(device.RunUntil([&] { return backend.IsLoggedIn(); }));
    const auto ask = [&](const Json& parameters) {
        Json weather;
        backend.Send(
            &backend,
            api::ExecuteFunctionRequest{"GetWeatherDataFunction", parameters, backend.Entity()},
            [&](const api::ExecuteFunctionResult& result) { weather = result.functionResult; });
        // The answer arrives by callback while the device runs. Null marks it as outstanding, so
        // the loop has to come before the return.
        EXPECT_TRUE(device.RunUntil([&] { return !weather.is_null(); }));
        return weather;
    };

    EXPECT_EQ(ask({{"lat", Vienna.lat}, {"lon", Vienna.lon}}),
              WeatherAt(Vienna, server.clock.UtcNow()));
    // An impossible latitude or missing parameters must give an answer with an error message, not
    // weather.
    EXPECT_TRUE(ask({{"lat", 1e300}, {"lon", 0}}).contains("ErrorMessage"));
    EXPECT_TRUE(ask(nullptr).contains("ErrorMessage"));
}

}  // namespace
}  // namespace vusk::server
