/*
 * Measures how long the game's binary takes from its launch to a usable map, on a profile filled
 * beforehand. PrepareProfile runs the game once inside this process, adds areas, buildings and
 * units, saves them and quits the engine. LaunchOnce then starts the real binary on that folder in
 * each iteration and times the milestone lines that it prints. The launches share one profile, so
 * whatever one of them writes there is met by the next.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <thread>

#include "app/DesktopSetup.h"
#include "core/hub/GameController.h"
#include "core/startup/Game.h"
#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/net/NetworkTransport.h"
#include "state/SaveGame.h"
#include "state/records/PlayerObjectUpgrade.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestSoundDevice.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"

namespace vusk::test {
namespace {

using namespace std::chrono_literals;

/// Between the middles of the areas, far enough for them not to merge.
constexpr double AreaSpacingDegrees = 0.1;
constexpr int ReadyAreas = 3;

// The game is looked for beside the benchmark's own executable. Qt can tell that folder only once
// a QCoreApplication exists.
std::filesystem::path GameBinary() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "vusk";
}

/// Runs frames on the real clock until the condition holds.
bool RunUntil(Engine& engine, const std::function<bool()>& condition,
              std::chrono::milliseconds timeout = 60s) {
    // The condition is checked before the first frame, so one that holds already costs no time. A
    // condition that is always false turns this into a plain run for the given time, and the false
    // result then means nothing.
    QElapsedTimer since;
    since.start();
    while (!condition()) {
        if (since.elapsed() > timeout.count()) return false;
        // No Qt event loop runs here, so Qt's events are delivered by hand before each frame. The
        // short sleep keeps the loop below 200 frames a second.
        QCoreApplication::processEvents();
        engine.RunFrame();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Puts both the start and the finish a day into the past, so that no building time is left to wait
// for.
void MarkBuilt(PurchaseTime& record) {
    record.purchaseTimeStartUtc = record.purchaseTimeFinishUtc = SystemClock().UtcNow().AddDays(-1);
}

/// Makes the profile a returning player's, one past the tutorials, with that many areas each as
/// full of buildings as it may be, every building at its top level with a vehicle on each lot.
std::pair<std::size_t, std::size_t> PrepareProfile(const std::filesystem::path& profile,
                                                   int fullAreas) {
    const SystemClock clock;
    ShellOptions options;
    options.profile = profile;
    const auto setup = DesktopSetup::Open(clock, options);
    if (!setup) Log::Fatal(setup.Error());
    // The first star unwraps the result, the second the pointer in it. The game is given the desk,
    // the device, the transport and the sound, so it is declared after them and destroyed before
    // them.
    DesktopSetup& desk = **setup;
    DesktopDevice device(desk.files, desk.needsNetwork, [] {});
    NetworkTransport transport(desk.userAgent);
    TestSoundDevice sound;
    Game game({.clock = clock,
               .device = device,
               .files = desk.files,
               .transport = transport,
               .sound = sound,
               .location = *desk.location,
               .settings = desk.settings,
               .seed = 1});
    Engine& engine = game.GetEngine();
    auto& hub = engine.Services().Get<GameController>();
    // The save is dereferenced below without a check, so the session has to be valid first.
    if (!RunUntil(engine, [&] { return hub.IsPlaySessionValid(); }))
        Log::Fatal("The game did not start");

    SaveGame& saved = *hub.GetSaveGame();
    saved.hasUserConfirmedLegalPolicies = saved.hasUserConfirmedAppTransparency = true;
    saved.isTutorial3Finished = saved.isHotspotTutorialFinished = true;
    saved.isTutorialChallengeClaimed = true;
    saved.isMasteryTutorial2Finished = saved.isAvatarTutorialFinished = true;
    saved.isAreasTutorialFinished = true;
    const Vector2d home = hub.StartLocation();
    saved.tutorialOp = std::make_shared<PlayerOperation>();
    saved.tutorialOp->coords = home;

    auto& areas = engine.Services().Get<PlayAreasController>();
    auto& spawner = engine.Services().Get<SpawnController>();
    auto& tools = engine.Services().Get<BuildingTools>();
    const auto& config = engine.Services().Get<GameConfig>();
    const auto& types = config.BuildingsInGame();
    const int topLevel = engine.Services().Get<BuildingUpgradeTools>().GetMaxBuildingUpgradeLevel();
    for (int area = 0; area < fullAreas; ++area) {
        // Area 0 lies on the start location, and areas 1 and 2 lie 0.1 and 0.2 degrees along the
        // second coordinate. The loop's index also serves as the area's number below, so the areas
        // must be added in this order.
        const Vector2d centre = home + Vector2d{0, AreaSpacingDegrees * area};
        areas.AddNewArea(centre);
        // The game's own limit ends the loop, not a fixed count. It therefore relies on Create to
        // enter each building where the limit is counted.
        for (std::size_t index = 0; !tools.HasMaxBuildingCount(area, true); ++index) {
            const auto building = std::make_shared<PlayerBuilding>();
            building->buildingType = types[index % types.size()];
            // A grid three buildings wide, with the row found by integer division: index 4 gives
            // column 1 and row 1, an offset of 0.002 both ways.
            building->coords = centre + Vector2d{0.002 * static_cast<double>(index % 3),
                                                 0.002 * static_cast<double>(index / 3)};
            building->playArea = area;
            MarkBuilt(*building);
            spawner.Create(building);
            // At its top level, with a vehicle on every lot.
            const auto upgrade = std::make_shared<PlayerObjectUpgrade>();
            upgrade->level = topLevel;
            MarkBuilt(*upgrade);
            saved.buildingUpgradesIndividual[building->guid] = upgrade;
            const UnitsData* data = config.FindUnitsData(building->buildingType, UnlockLevel::A);
            // Lots run from 0 up to and including the top level, so a top level of 7 would give
            // eight vehicles. A type without units data gets none.
            for (int lot = 0; data && lot <= topLevel; ++lot) {
                const auto unit = std::make_shared<PlayerUnit>();
                unit->dataId = data->id;
                unit->coords = building->coords;
                unit->playerBuildingGuid = building->guid;
                MarkBuilt(*unit);
                spawner.Create(unit);
            }
        }
    }
    // Runs frames for two seconds, so that the game has worked with the new objects before it is
    // saved.
    RunUntil(
        engine, [] { return false; }, 2s);
    hub.Save({}, SaveTarget::LocalOnly);
    // The save was asked for with an empty callback, so nothing here learns when it is done. The
    // game gets another second of frames before it quits.
    RunUntil(
        engine, [] { return false; }, 1s);
    engine.OnApplicationQuit();
    return {saved.buildings.size(), saved.units.size()};
}

// Times are in seconds since the launch. Zero means that the milestone was not seen, which
// LaunchOnce relies on to decide whether to go on reading and whether the launch failed.
struct Start {
    double firstPicture = 0;
    double sessionValid = 0;
    double worldSpawned = 0;
    double mapUsable = 0;
    double peakMegabytes = 0;
};

/// Starts the game as `./run` would, and closes it once its map can be used.
Start LaunchOnce(const std::filesystem::path& profile) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VUSK_STARTUP_REPORT", "1");
    // Without an X display, Qt draws offscreen, so that the benchmark also runs on a machine with
    // no screen.
    if (!environment.contains("DISPLAY")) environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    // Only standard error is dropped. The milestones are read from standard output, which must
    // stay piped.
    process.setStandardErrorFile(QProcess::nullDevice());

    Start start;
    QElapsedTimer since;
    // Started before the process, so that loading the executable counts towards every milestone.
    since.start();
    process.start(QString::fromStdString(GameBinary().string()),
                  {"--profile", QString::fromStdString(profile.string())});
    if (!process.waitForStarted()) Log::Fatal(GameBinary().string() + " does not start");
    const QRegularExpression milestone(
        "^vusk: (first picture|session valid|world spawned|map usable) after");
    // The keys must be the same texts as the alternatives in the pattern, since at() throws on a
    // key that it lacks.
    const std::map<QString, double*> times = {{"first picture", &start.firstPicture},
                                              {"session valid", &start.sessionValid},
                                              {"world spawned", &start.worldSpawned},
                                              {"map usable", &start.mapUsable}};
    while (start.mapUsable == 0 && process.state() == QProcess::Running) {
        // The 30 seconds limit one silence, not the whole launch, as each piece of output starts a
        // new wait. Giving up leaves mapUsable at 0, which is fatal below.
        if (!process.waitForReadyRead(30'000)) break;
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            const auto found = milestone.match(line);
            if (!found.hasMatch()) continue;
            // Taken when the line is read here, not from the figure printed in it, so that all
            // milestones count from the launch.
            const double seconds = static_cast<double>(since.nsecsElapsed()) / 1e9;
            *times.at(found.captured(1)) = seconds;
        }
    }
    if (start.mapUsable == 0) Log::Fatal("The map never became usable");

    // The peak so far, read before the process ends.
    QFile status(QString("/proc/%1/status").arg(process.processId()));
    // Linux gives the peak resident memory in kB: a line with VmHWM:, 204800 and kB has the number
    // as part 1, and 204800 / 1024 makes 200 MB. If the file cannot be opened, the peak stays 0.
    if (status.open(QIODevice::ReadOnly))
        for (const QString& line : QString::fromUtf8(status.readAll()).split('\n'))
            if (line.startsWith("VmHWM:"))
                start.peakMegabytes = line.split(' ', Qt::SkipEmptyParts).at(1).toDouble() / 1024;
    process.terminate();
    // The game is asked to close first, and is killed only if it still runs after ten seconds.
    if (!process.waitForFinished(10'000)) process.kill();
    return start;
}

/// The whole process with its built-in services, for a returning player with three full areas.
void ColdStart(benchmark::State& state) {
    const TempFolder profile;
    const auto [buildings, units] = PrepareProfile(profile.Path() / "profile", ReadyAreas);
    double peak = 0;
    double worstPicture = 0;
    double worstMap = 0;
    double worstSession = 0;
    double worstWorld = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Start start = LaunchOnce(profile.Path() / "profile");
        // Only the time up to the usable map is handed in, so closing the game is not counted.
        state.SetIterationTime(start.mapUsable);
        peak = std::max(peak, start.peakMegabytes);
        worstPicture = std::max(worstPicture, start.firstPicture);
        worstMap = std::max(worstMap, start.mapUsable);
        worstSession = std::max(worstSession, start.sessionValid);
        worstWorld = std::max(worstWorld, start.worldSpawned);
    }
    // The counters hold the slowest launch: for 2.1, 2.4 and 2.2 seconds the counter says 2.4,
    // while the benchmark's own time is the mean.
    state.counters["first_picture_s"] = worstPicture;
    state.counters["session_valid_s"] = worstSession;
    state.counters["world_spawned_s"] = worstWorld;
    state.counters["map_usable_s"] = worstMap;
    state.counters["peak_MB"] = peak;
    state.counters["buildings"] = static_cast<double>(buildings);
    state.counters["units"] = static_cast<double>(units);
}
// With a fixed number of iterations the library need not call the function again to find one,
// which would prepare a whole profile each time.
BENCHMARK(ColdStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vusk::test
