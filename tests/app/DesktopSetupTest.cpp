#include <gmock/gmock.h>

#include <mutex>

#include "app/DesktopSetup.h"
#include "core/hub/GameController.h"
#include "devtools/cheats/CheatView.h"
#include "foundation/settings/ITitleData.h"
#include "map/location/LocationHelper.h"
#include "map/routing/VuskRoutingService.h"
#include "platform/base/Files.h"
#include "platform/device/location/SystemLocationService.h"
#include "platform/slippy_map/TileService.h"
#include "platform/toolkit/Stage.h"
#include "screens/main/MainView.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/GeodataService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTiles.h"
#include "tests/support/NetworkedGame.h"
#include "tests/support/SharedFiles.h"

namespace vusk::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

/// A user whose data folder is a temporary one.
struct Desktop : testing::Test {
    Desktop() { qputenv("XDG_DATA_HOME", home.Path().c_str()); }
    ~Desktop() override { qunsetenv("XDG_DATA_HOME"); }

    Result<std::unique_ptr<DesktopSetup>> Open(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "vusk");
        const auto options = ShellOptions::Parse(arguments);
        if (!options) return Failure{options.Error()};
        return DesktopSetup::Open(clockOwner->clock, *options);
    }

    std::unique_ptr<DesktopSetup> Opened(std::vector<std::string> arguments) {
        auto setup = Open(std::move(arguments));
        if (!setup) throw std::runtime_error(setup.Error());
        return std::move(*setup);
    }

    std::string Write(const std::string& name, std::string_view content) {
        EXPECT_TRUE(WriteFile(home.Path() / name, content));
        return home.Path() / name;
    }

    /// Plays as a new player until the start location is settled.
    std::unique_ptr<NetworkedGame> Play(const DesktopSetup& setup) {
        auto game = std::make_unique<NetworkedGame>(clockOwner, setup.settings, setup.userAgent);
        game->location.position = setup.location->LastReading().coords;
        game->Play();
        game->Get<LocationHelper>().QueryLocation();
        game->Run(2);
        return game;
    }

    TempFolder home;
    std::shared_ptr<TestServer> clockOwner = std::make_shared<TestServer>();
};

constexpr const char* OneRoad = R"(<osm version="0.6">
    <node id="1" lat="48.2" lon="16.4"/><node id="2" lat="48.2" lon="16.402"/>
    <way id="1"><nd ref="1"/><nd ref="2"/><tag k="highway" v="residential"/></way></osm>)";

TEST_F(Desktop, SaysWhatIsWrongWithTheCommandLineAndLeavesNoProfile) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--at", "55.6"}, "--at needs"},
        {{"--at", "95,12"}, "--at needs"},
        {{"--at", "north,east"}, "--at needs"},
        {{"--at", "-33.9,151.2"}, "no road near -33.9,151.2; its middle is 52.2500,-1.4000"},
        {{"--map", ""}, "--map needs"},
        {{"--map", "missing.osm.pbf"}, "missing.osm.pbf"},
        {{"--map", Write("broken.osm.pbf", "not a map")}, "broken.osm.pbf"},
        {{"--map", Write("empty.osm", R"(<osm version="0.6"/>)")}, "road"},
        {{"--map", "city.osm.pbf", "--live"}, "Choose one"},
        {{"--server", "ftp://host"}, "--server needs"},
    };
    for (const auto& [arguments, reason] : cases) {
        const auto setup = Open(arguments);
        ASSERT_FALSE(setup) << reason;
        EXPECT_THAT(setup.Error(), HasSubstr(reason));
    }
    EXPECT_FALSE(exists(home.Path() / "vusk"));
}

TEST_F(Desktop, EachMapHasItsOwnProfileAndItsOwnStart) {
    // All are open at once, which the lock allows only for different profiles.
    const auto town = Opened({});
    const auto extract = Opened({"--map", Write("village.osm", OneRoad)});
    const auto live = Opened({"--live"});
    EXPECT_THAT(Open({"--at", "52.26,-1.41"}).Error(), HasSubstr("being played already"));
    const auto moved = Opened({"--at", "52.26,-1.41", "--profile", home.Path() / "other"});

    EXPECT_EQ(town->location->LastReading().coords, (Vector2d{52.25, -1.4}));
    EXPECT_EQ(moved->location->LastReading().coords, (Vector2d{52.26, -1.41}));
    EXPECT_LT((extract->location->LastReading().coords - Vector2d{48.2, 16.401}).Length(), 0.002);
    EXPECT_NE(dynamic_cast<SystemLocationService*>(live->location.get()), nullptr);
    EXPECT_FALSE(extract->needsNetwork);
    EXPECT_TRUE(live->needsNetwork);
}

TEST_F(Desktop, OnlyTheDeveloperSwitchOpensTheCheats) {
    // A settings file of the profile cannot switch them on.
    Write("plain/settings.json", R"({"dev": "true"})");
    const auto plain = Opened({"--profile", home.Path() / "plain"});
    const auto developer = Opened({"--dev", "--profile", home.Path() / "developer"});
    EXPECT_FALSE(plain->settings.IsOn(Settings::DeveloperToolsKey));
    EXPECT_TRUE(developer->settings.IsOn(Settings::DeveloperToolsKey));
    for (const auto* setup : {plain.get(), developer.get()}) {
        const bool isDev = setup == developer.get();
        SCOPED_TRACE(isDev ? "--dev" : "without --dev");
        const auto game = Play(*setup);
        game->Hub().GetMainView()->OpenCheatMenu();
        game->Run(1);
        auto* view = FindBelow<CheatView>(game->GetStage().Canvas());
        ASSERT_TRUE(view);
        EXPECT_EQ(view->isVisible(), isDev);
    }
}

TEST_F(Desktop, WithAnotherServerTheDeviceIsInTheMiddleOfThatServersMap) {
    clockOwner->options.map = *server::Dataset::Load(Write("village.osm", OneRoad));
    clockOwner->Restart();
    ASSERT_TRUE((*clockOwner)->GameSettings().Save(home.Path() / "guest/settings.json"));
    const auto guest =
        Opened({"--server", "http://127.0.0.1:1", "--profile", home.Path() / "guest"});
    EXPECT_LT((guest->location->LastReading().coords - Vector2d{48.2, 16.401}).Length(), 0.002);
}

TEST_F(Desktop, ANewGameOnARealExtractStartsOnItsStreets) {
    const auto file = SharedFile("maps/copenhagen.osm.pbf");
    if (!file) GTEST_SKIP() << "VUSK_SHARED is not set";
    const auto setup = Opened({"--map", *file});
    const auto game = Play(*setup);
    EXPECT_EQ(game->Hub().StartCountryName(), "denmark");
    EXPECT_LT((game->Hub().StartLocation() - Vector2d{55.68, 12.57}).Length(), 0.05);
}

/// The public services, played by a server on loopback that answers from the generated town.
struct Live : Desktop {
    Live() {
        // Built on the first question otherwise, which on a busy machine can outlast the game's
        // patience for an address.
        server::Dataset::GeneratedTown()->Addresses();
        listener->Serve([this](HttpRequest request) {
            const std::lock_guard guard(mutex);
            targets.push_back(
                request.url.substr(request.url.find('/', request.url.find("//") + 2)));
            userAgents.push_back(FindHeader(request.headers, "User-Agent").value_or(""));
            return geodata.Handle(request).value_or(HttpResponse{.status = 404});
        });
    }
    ~Live() override { listener.reset(); }

    std::unique_ptr<DesktopSetup> OpenWithToken(const std::string& token) {
        Write("vusk/live/live.json",
              fmt::format(R"({{"contact": "me@example.org", "mapToken": "{1}",
                  "tileUrl": "{0}/plain/{{z}}/{{x}}/{{y}}.png", "osrmUrl": "{0}/osrm/",
                  "nominatimUrl": "{0}/nominatim", "mapServiceUrl": "{0}"}})",
                          listener->BaseUrl(), token));
        return Opened({"--live", "--at", "52.26,-1.41"});
    }

    /// Also drives a route, and looks at the map.
    std::vector<std::string> RequestsOf(NetworkedGame& game) {
        game.Get<VuskRoutingService>().GetRouteAsync({{52.26, -1.41}, {52.25, -1.4}}, {});
        LoadVisibleTiles(game);
        game.Step();
        const std::lock_guard guard(mutex);
        EXPECT_THAT(userAgents, Each("Vusk/" VUSK_VERSION " (desktop game; me@example.org)"));
        return targets;
    }

    server::GeodataService geodata{server::Dataset::GeneratedTown()};
    std::mutex mutex;
    std::vector<std::string> targets;
    std::vector<std::string> userAgents;
    std::unique_ptr<server::HttpListener> listener = std::move(*server::HttpListener::Bind());
};

TEST_F(Live, WithoutATokenOnlyTheOpenServicesAreAsked) {
    const auto setup = OpenWithToken("");
    const auto game = Play(*setup);
    EXPECT_EQ(game->Hub().StartRegionName(), "england");
    EXPECT_FALSE(game->Get<ITitleData>().GetBool("EnableVectorTileAPI", true));

    const auto requests = RequestsOf(*game);
    EXPECT_THAT(requests, Contains("/nominatim/reverse?lat=52.26&lon=-1.41&zoom=18&addressdetails=1"
                                   "&format=json&accept-language=en"));
    EXPECT_THAT(requests, Contains("/osrm/route/v1/driving/-1.410000,52.260000;-1.400000,52.250000"
                                   "?geometries=geojson"));
    EXPECT_THAT(requests, Contains(StartsWith("/plain/")));
    EXPECT_THAT(requests,
                Each(MatchesRegex("/plain/[0-9]+/[0-9]+/[0-9]+\\.png|/(osrm|nominatim)/.*")));
}

TEST_F(Live, ATokenAddsTheMapServicesStylesPlacesAndGeocoder) {
    const auto setup = OpenWithToken("secret");
    const auto game = Play(*setup);
    EXPECT_TRUE(game->Get<ITitleData>().GetBool("EnableVectorTileAPI", false));
    EXPECT_THAT(TileService().VectorTileUrl({}),
                AllOf(StartsWith(listener->BaseUrl() + "/v4/"), HasSubstr("access_token=secret")));

    const auto requests = RequestsOf(*game);
    EXPECT_THAT(requests, Contains(StartsWith("/styles/v1/mapbox/streets-v12/tiles/256/")));
    EXPECT_THAT(requests, Contains(StartsWith("/geocoding/v5/mapbox.places/-1.410000,52.260000")));
    EXPECT_THAT(requests,
                Each(MatchesRegex("/(styles/v1/mapbox/streets|geocoding|v4).*access_token=secret.*"
                                  "|/osrm/[^=]*(=geojson)?")));
    EXPECT_FALSE(LogCapture::Contains("secret"));
}

TEST_F(Desktop, TheLiveSettingsAreWrittenOnceAndCheckedAtEveryStart) {
    const fs::path file = home.Path() / "vusk/live/live.json";
    Opened({"--live"});
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("tile.openstreetmap.org"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    for (const char* content : {"{", R"({"osrmUrl": "router"})", R"({"contact": "a\nb: c"})"}) {
        Write("vusk/live/live.json", content);
        EXPECT_THAT(Open({"--live"}).Error(), StartsWith(file.string())) << content;
        EXPECT_EQ(ReadFile(file), content);
    }
}

}  // namespace
}  // namespace vusk::test
