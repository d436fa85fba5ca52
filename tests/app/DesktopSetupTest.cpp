/*
 * Starts the desktop setup from command lines and checks the profile, map, start position,
 * settings and requests that come of them. The fixture leads the user's data folder to a temporary
 * one, and its helpers open a setup and play a game on it. One test forks a child that fills a
 * small disk of its own, to see what a start says there. The live tests put a recording server on
 * loopback in the place of the public services and compare what it was asked.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <cstring>
#include <mutex>
#include <set>

#include "app/DesktopSetup.h"
#include "core/hub/GameController.h"
#include "devtools/cheats/CheatView.h"
#include "foundation/settings/ITitleData.h"
#include "map/location/LocationHelper.h"
#include "map/routing/VuskRoutingService.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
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
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// A user whose data folder is a temporary one.
struct Desktop : testing::Test {
    Desktop() { qputenv("XDG_DATA_HOME", home.Path().c_str()); }
    // Runs before the members are destroyed, so the variable never names a folder that is already
    // gone.
    ~Desktop() override { qunsetenv("XDG_DATA_HOME"); }

    Result<std::unique_ptr<DesktopSetup>> Open(std::vector<std::string> arguments) {
        // Parse takes the arguments as a program gets them, with its name in front.
        arguments.insert(arguments.begin(), "vusk");
        const auto options = ShellOptions::Parse(arguments);
        // A refused argument and a failed start come back alike, so a test reads the reason in one
        // place.
        if (!options) return Failure{options.Error()};
        return DesktopSetup::Open(clockOwner->clock, *options);
    }

    // For starts that must succeed. ASSERT cannot be used in a function that returns a value, so a
    // refusal is thrown, and the test fails with its text.
    std::unique_ptr<DesktopSetup> Opened(std::vector<std::string> arguments) {
        auto setup = Open(std::move(arguments));
        if (!setup) throw std::runtime_error(setup.Error());
        return std::move(*setup);
    }

    // Returns the full path, so that a table of cases can write a file and name it as an argument
    // in one expression.
    std::string Write(const std::string& name, std::string_view content) {
        EXPECT_TRUE(WriteFile(home.Path() / name, content));
        return home.Path() / name;
    }

    /// Plays as a new player until the start location is settled.
    std::unique_ptr<NetworkedGame> Play(const DesktopSetup& setup) {
        auto game = std::make_unique<NetworkedGame>(clockOwner, setup.settings, setup.userAgent);
        // Set before Play(), so that the game finds the device where the setup says it is.
        game->location.position = setup.location->LastReading().coords;
        game->Play();
        game->Get<LocationHelper>().QueryLocation();
        game->Run(2);
        return game;
    }

    TempFolder home;
    // Setups and games are given this one server's clock, so time passes alike for both.
    std::shared_ptr<TestServer> clockOwner = std::make_shared<TestServer>();
};

// A road along latitude 48.2 from longitude 16.4 to 16.402. Its middle is 48.2,16.401, which tests
// below expect as the start, give or take 0.002 degrees.
constexpr const char* OneRoad = R"(<osm version="0.6">
    <node id="1" lat="48.2" lon="16.4"/><node id="2" lat="48.2" lon="16.402"/>
    <way id="1"><nd ref="1"/><nd ref="2"/><tag k="highway" v="residential"/></way></osm>)";

TEST_F(Desktop, SaysWhatIsWrongWithTheCommandLineAndLeavesNoProfile) {
    // The position -33.9,151.2 is well formed and is refused only for lying far from the map's
    // roads; the others before it fail as text. The two files are written while the table is
    // built, before the first start.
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
    // Looked at after all cases, so one refused start that had made its folder early would show
    // here.
    EXPECT_FALSE(exists(home.Path() / "vusk"));
}

TEST_F(Desktop, EachMapHasItsOwnProfileAndItsOwnStart) {
    // All are open at once, which the lock allows only for different profiles.
    const auto town = Opened({});
    const auto extract = Opened({"--map", Write("village.osm", OneRoad)});
    const auto live = Opened({"--live"});
    // Another start position does not make another profile: this is the map of `town`, whose lock
    // is still held. The next line gets through with the same position because it names a folder
    // of its own.
    EXPECT_THAT(Open({"--at", "52.26,-1.41"}).Error(), HasSubstr("being played already"));
    const auto moved = Opened({"--at", "52.26,-1.41", "--profile", home.Path() / "other"});

    EXPECT_EQ(town->location->LastReading().coords, (Vector2d{52.25, -1.4}));
    EXPECT_EQ(moved->location->LastReading().coords, (Vector2d{52.26, -1.41}));
    EXPECT_LT((extract->location->LastReading().coords - Vector2d{48.2, 16.401}).Length(), 0.002);
    // Without --at, a live game takes its position from the system and not from the middle of a
    // map.
    EXPECT_NE(dynamic_cast<SystemLocationService*>(live->location.get()), nullptr);
    EXPECT_FALSE(extract->needsNetwork);
    EXPECT_TRUE(live->needsNetwork);
}

/// Who has locked the profile before the disk ran full.
enum class Locked { ByNone, ByARunningGame, ByAGameThatEnded };

/// What a start on `profile` says in a child process that has a disk of its own there, filled up
/// before it starts: one page of memory mounted over the profile's folder, which only the child
/// sees. Fails only where the system gives no process a disk of its own.
Result<std::string> StartOnAFullDisk(Desktop& desktop, const fs::path& profile, Locked locked) {
    int channel[2];
    if (pipe(channel) != 0) return Failure{std::strerror(errno)};
    // Read before unshare, because in a new user namespace without its maps getuid() and getgid()
    // no longer tell the real ids.
    const uid_t user = getuid();
    const gid_t group = getgid();
    const pid_t child = fork();
    if (child == 0) {
        // Ends a child that hangs. The parent then meets the end of the pipe and reports the
        // signal instead of waiting for ever.
        alarm(60);
        close(channel[0]);
        // Does not return, so the child never runs on into the parent's part of the test. _exit
        // also skips the exit handlers it inherited. Status 2 means that the system gives no disk;
        // with 0 or 1 the text is the result.
        const auto tell = [&](std::string_view text, int status) {
            [[maybe_unused]] const auto told = write(channel[1], text.data(), text.size());
            _exit(status);
        };
        const auto put = [](const char* file, const std::string& text) {
            // A single write has to carry the whole text, since the kernel takes an id map in one
            // write only.
            const int descriptor = open(file, O_WRONLY);
            const bool isPut = descriptor >= 0 && write(descriptor, text.data(), text.size()) ==
                                                      static_cast<ssize_t>(text.size());
            if (descriptor >= 0) close(descriptor);
            return isPut;
        };
        // The order matters. The new user namespace brings the right to mount, setgroups has to be
        // denied before an unprivileged process may write gid_map, and the mounts are made private
        // before the new one so that it does not spread to the parent. User 1000 writes "1000 1000
        // 1" and so keeps its id. The chain stops at the first step that fails.
        const bool hasDisk = unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
                             put("/proc/self/setgroups", "deny") &&
                             put("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) &&
                             put("/proc/self/gid_map", fmt::format("{0} {0} 1", group)) &&
                             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             mount("tmpfs", profile.c_str(), "tmpfs", 0, "size=4k") == 0;
        if (!hasDisk) tell(fmt::format("No disk of its own: {}", std::strerror(errno)), 2);

        const QString lockFile = ToQt((profile / "lock").native());
        // Lives until the child ends, so a lock taken here is still held when the setup tries for
        // it. It is taken before the disk is filled, as its file needs room.
        QLockFile running(lockFile);
        if (locked == Locked::ByARunningGame && !running.tryLock()) tell("Not locked.", 1);
        if (locked == Locked::ByAGameThatEnded) {
            // Its end leaves the lock behind, as a crash does.
            const pid_t game = fork();
            // _exit is called before the temporary QLockFile is destroyed, so nothing unlocks and
            // the file stays, naming a process that has ended.
            if (game == 0) _exit(QLockFile(lockFile).tryLock() ? 0 : 1);
            int gameStatus = 0;
            // Until it is waited for, an ended process keeps its id and could pass for a running
            // one.
            waitpid(game, &gameStatus, 0);
            if (gameStatus != 0) tell("Not locked.", 1);
        }
        const int filler = open((profile / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        // The disk is one page large. If no lock file has used it, the first write fills it and
        // the second fails; otherwise the first fails already.
        const std::string page(4096, 'x');
        while (filler >= 0 && write(filler, page.data(), page.size()) > 0) continue;
        // The loop ends on a failed open or write, and errno tells which reason it was. Any but a
        // full disk would make the case meaningless.
        if (errno != ENOSPC) tell(fmt::format("Not filled: {}", std::strerror(errno)), 1);

        const auto files = [&] {
            std::set<fs::path> names;
            for (const auto& entry : fs::directory_iterator(profile)) names.insert(entry.path());
            return names;
        };
        // Taken after the filling, so the filler and a lock from before do not count as left by
        // the start.
        const auto before = files();
        const auto setup = desktop.Open({"--profile", profile, "--server", "http://127.0.0.1:1"});
        const std::string said = setup ? "Started." : setup.Error();
        // Any change in the names adds the sentence, and the test refuses a text with "behind" in
        // it.
        tell(files() == before ? said : said + " It left a file behind.", 0);
    }
    // While the parent kept this end open, the read below would never meet the end of the pipe.
    close(channel[1]);
    std::string said;
    std::array<char, 512> buffer{};
    for (ssize_t size = 0; (size = read(channel[0], buffer.data(), buffer.size())) > 0;)
        said.append(buffer.data(), size);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Only this status becomes a Failure, which the test turns into a skip. Other endings return
    // their text, so the expectations fail and show it.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) return Failure{said};
    if (!WIFEXITED(status)) said += fmt::format(" The child ended with {}.", status);
    return said;
}

TEST_F(Desktop, AFullDiskIsNamedAndOnlyAGameThatHoldsTheProfileIsBlamed) {
    const fs::path profile = home.Path() / "full";
    // The folder has to exist to be mounted over. The three cases can share it, because what a
    // child writes there lies on its own disk and goes with it.
    fs::create_directory(profile);
    const std::tuple<Locked, const char*, const char*> cases[] = {
        {Locked::ByNone, "No space left on device", "being played"},
        {Locked::ByARunningGame, "is being played already.", "No space"},
        {Locked::ByAGameThatEnded, "No space left on device", "being played"},
    };
    for (const auto& [locked, reason, notSaid] : cases) {
        SCOPED_TRACE(static_cast<int>(locked));
        const auto said = StartOnAFullDisk(*this, profile, locked);
        if (!said) GTEST_SKIP() << said.Error();
        EXPECT_THAT(*said, AllOf(HasSubstr(profile.string()), HasSubstr(reason)));
        EXPECT_THAT(*said, Not(AnyOf(HasSubstr(notSaid), HasSubstr("behind"))));
    }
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
        // The view is found in both games; whether it is visible is what tells them apart.
        auto* view = FindBelow<CheatView>(game->GetStage().Canvas());
        ASSERT_TRUE(view);
        EXPECT_EQ(view->isVisible(), isDev);
    }
}

TEST_F(Desktop, WithAnotherServerTheDeviceIsInTheMiddleOfThatServersMap) {
    clockOwner->options.map = *server::Dataset::Load(Write("village.osm", OneRoad));
    clockOwner->Restart();
    // Saved into the guest's profile before the start, so that the setup finds the server's
    // settings, with its map's middle, on the device.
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
        // The handler runs beside the test's own thread, so the mutex guards both lists. A request
        // it has no answer for gets a 404 but is still recorded.
        EXPECT_TRUE(listener->Serve([this](HttpRequest request) {
            const std::lock_guard guard(mutex);
            targets.push_back(
                request.url.substr(request.url.find('/', request.url.find("//") + 2)));
            // A missing header is kept as an empty text, so the check of the user agents fails on
            // it instead of passing it over.
            userAgents.push_back(FindHeader(request.headers, "User-Agent").value_or(""));
            return geodata.Handle(request).value_or(HttpResponse{.status = 404});
        }));
    }
    // Stops the listener first, while the lists, the mutex and the geodata that its handler uses
    // still exist.
    ~Live() override { listener.reset(); }

    std::unique_ptr<DesktopSetup> OpenWithToken(const std::string& token) {
        // Written before the start, so the setup reads this file instead of writing its own.
        // Doubled braces are fmt's way to write one: {{z}} stands in the file as {z}.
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
        // The listener may still be adding a late request while the lists are checked and copied.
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
    // The fallback is the opposite of what is expected, here and in the test with a token, so a
    // missing key fails.
    EXPECT_FALSE(game->Get<ITitleData>().GetBool("EnableVectorTileAPI", true));

    const auto requests = RequestsOf(*game);
    EXPECT_THAT(requests, Contains("/nominatim/reverse?lat=52.26&lon=-1.41&zoom=18&addressdetails=1"
                                   "&format=json&accept-language=en"));
    // The route is asked for in longitude, latitude order, the reverse of the game's coordinates.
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
    // Tiles and geocoding must carry the token. The pattern for routes leaves room for one "="
    // only, that of "geometries=geojson", so a token sent there would not match.
    EXPECT_THAT(requests,
                Each(MatchesRegex("/(styles/v1/mapbox/streets|geocoding|v4).*access_token=secret.*"
                                  "|/osrm/[^=]*(=geojson)?")));
    EXPECT_FALSE(LogCapture::Contains("secret"));
}

TEST_F(Desktop, TheLiveSettingsAreWrittenOnceAndCheckedAtEveryStart) {
    const fs::path file = home.Path() / "vusk/live/live.json";
    // The setup is dropped at once, which frees the profile's lock for the starts below.
    Opened({"--live"});
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("tile.openstreetmap.org"));
    // The file can hold a map token, so it is open to its owner alone.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // In turn: broken JSON, an address without a scheme, and a contact whose line break would end
    // the User-Agent header it is put into.
    for (const char* content : {"{", R"({"osrmUrl": "router"})", R"({"contact": "a\nb: c"})"}) {
        Write("vusk/live/live.json", content);
        EXPECT_THAT(Open({"--live"}).Error(), StartsWith(file.string())) << content;
        // A refused file stays as the user left it and is not replaced by the defaults.
        EXPECT_EQ(ReadFile(file), content);
    }
}

}  // namespace
}  // namespace vusk::test
