/*
 * Turns the parsed command line into what the game needs before a window opens. Open picks the
 * map, names the profile after it unless one was given, and then runs up to four steps, stopping
 * at the first failure: lock the profile, start the built-in server unless an address was given,
 * load the settings and choose where the device is. The order matters: the server keeps its data
 * inside the locked folder, the settings file is read after the server's own settings are merged,
 * and the device's place may come from those settings.
 */
#include "app/DesktopSetup.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSysInfo>
#include <QUrl>
#include <cerrno>
#include <csignal>

#include "app/LiveServices.h"
#include "platform/base/Text.h"
#include "platform/device/location/FixedLocationService.h"
#include "platform/device/location/SystemLocationService.h"
#include "platform/net/BackendClient.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/search/Geocoder.h"

namespace vusk {
namespace {

using server::Dataset;

// An empty contact leaves the bracket at "(desktop game)"; the contact "map desk" makes it
// "(desktop game; map desk)".
std::string UserAgent(const std::string& contact) {
    return fmt::format("Vusk/{} (desktop game{}{})", VUSK_VERSION, contact.empty() ? "" : "; ",
                       contact);
}

bool IsOnThisMachine(const std::string& url) {
    const QString host = QUrl(ToQt(url)).host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

/// Whether the lock in the way is another game's. One left by a game on this machine that has
/// ended is not: the lock could not clear it away.
bool IsHeldByAnotherGame(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString application;
    // Whatever cannot be judged counts as held: unreadable details here, and below a lock from
    // another host, where the process id means nothing.
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0) return true;
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) return true;
    // Signal 0 only asks whether the process exists. EPERM also means that it does, under another
    // user, so ESRCH alone shows that the game has ended.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

/// The lock tells only that it failed; making a file beside it tells why, such as that the disk is
/// full. Empty when that file can be made.
std::string WhyNoFileCanBeMade(const std::filesystem::path& file) {
    QFile probe(ToQt(file.native()));
    const QByteArray line = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    const bool isMade = probe.open(QIODevice::WriteOnly);
    // QFile buffers what is written, so a full disk may show only at the flush; opening the file
    // proves too little.
    const bool isWritten = isMade && probe.write(line) == line.size() && probe.flush();
    // Read before close, which can clear the error text.
    const std::string reason = probe.errorString().toStdString();
    probe.close();
    std::error_code ignored;
    if (isMade) std::filesystem::remove(file, ignored);
    return isWritten ? "" : reason;
}

/// Null when the map is not the built-in server's to serve.
Result<std::shared_ptr<const Dataset>> LoadMap(const ShellOptions& options) {
    if (options.isLive || !options.serverUrl.empty()) return {nullptr};
    const auto map =
        options.mapFile.empty()
            ? Dataset::GeneratedTown()
            : Dataset::Load(options.mapFile, server::TerminalProgress(options.mapFile));
    if (!map || !options.position) return map;

    const server::LatLon wanted{.lat = options.position->x, .lon = options.position->y};
    if ((*map)->Addresses().Find(server::Project(wanted))) return map;
    const server::LatLon centre = (*map)->About().centre;
    return Failure{fmt::format(
        "The map has no road near {},{}; its middle is {:.4f},{:.4f}. To play there, add --map "
        "FILE or --live.",
        wanted.lat, wanted.lon, centre.lat, centre.lon)};
}

}  // namespace

Result<std::unique_ptr<DesktopSetup>> DesktopSetup::Open(const Clock& clock,
                                                         const ShellOptions& options) {
    const auto map = LoadMap(options);
    if (!map) return Failure{map.Error()};
    // The map is null for --live and --server, yet it is not dereferenced here, because
    // ShellOptions::Parse gives both a profile. Options built another way must do so too.
    const auto profile = options.profile.empty()
                             ? ShellOptions::DefaultProfile((*map)->About().profileName)
                             : options.profile;

    auto setup = std::make_unique<DesktopSetup>(profile);
    Result<> outcome = setup->Lock(profile);
    if (outcome && options.serverUrl.empty()) outcome = setup->StartServer(clock, options, *map);
    if (outcome) outcome = setup->LoadSettings(options);
    if (outcome) outcome = setup->PlaceDevice(options);
    if (!outcome) return Failure{outcome.Error()};
    return setup;
}

// The lock's path is taken from files, so files must stay declared before lock in the class. The
// user agent names no contact until StartServer reads one.
DesktopSetup::DesktopSetup(const std::filesystem::path& profile)
    : files(profile), userAgent(UserAgent("")), lock(ToQt(files.PathOf("lock").native())) {}

Result<> DesktopSetup::Lock(const std::filesystem::path& profile) {
    std::error_code error;
    std::filesystem::create_directories(profile, error);
    if (error) return Failure{fmt::format("Cannot use {}: {}", profile.string(), error.message())};
    // Zero keeps Qt from calling a lock stale by its age, as a game may hold it for hours.
    lock.setStaleLockTime(0);
    if (lock.tryLock()) return {};
    if (lock.error() == QLockFile::LockFailedError && IsHeldByAnotherGame(lock))
        return Failure{fmt::format("{} is being played already.", profile.string())};
    const std::string reason = WhyNoFileCanBeMade(files.PathOf("lock.probe"));
    return Failure{fmt::format("Cannot use {}: {}", profile.string(),
                               reason.empty() ? "its lock cannot be taken" : reason)};
}

Result<> DesktopSetup::StartServer(const Clock& clock, const ShellOptions& options,
                                   std::shared_ptr<const Dataset> map) {
    // One player alone on the built-in server meets simulated rivals in his leagues.
    server::ServerOptions serverOptions{.dataFolder = files.PathOf("server"),
                                        .map = std::move(map),
                                        .isDev = options.isDev,
                                        .hasLeagueRivals = true};
    if (options.isLive) {
        const auto live = LiveServices::Load(files.PathOf("live.json"));
        if (!live) return Failure{live.Error()};
        serverOptions.titleData = live->TitleData();
        // Replaces the settings as a whole, so it must come before the built-in server's are
        // merged in below.
        settings = live->GameSettings();
        userAgent = UserAgent(live->Contact());
    }
    auto started = BuiltInServer::Start(clock, std::move(serverOptions));
    if (!started) return Failure{started.Error()};
    builtInServer = std::move(*started);
    settings.Merge(builtInServer->GameSettings());
    return {};
}

Result<> DesktopSetup::LoadSettings(const ShellOptions& options) {
    const auto file = files.PathOf("settings.json");
    if (auto loaded = settings.Load(file); !loaded) return loaded;
    // Without a built-in server the address from the command line wins over one in the settings
    // file, so it is set after the load.
    if (!builtInServer) settings.Set(BackendClient::ServerUrlSetting, options.serverUrl);
    // A server refuses a reward with a wrong digest, and a refused reward is gone for good.
    if (!settings.Has(server::VerifySecretSetting))
        return Failure{
            fmt::format("Copy that server's game-settings.json to {} first.", file.string())};
    // Only the command line opens the developer tools, whatever a settings file says.
    settings.Set(std::string(Settings::DeveloperToolsKey), options.isDev ? "true" : "false");
    // Judged last, when the server's address is final. A live game needs the network even though
    // its game server runs on this machine.
    needsNetwork =
        options.isLive || !IsOnThisMachine(settings.Get(BackendClient::ServerUrlSetting));
    return {};
}

Result<> DesktopSetup::PlaceDevice(const ShellOptions& options) {
    std::optional<Vector2d> position = options.position;
    // The first that exists decides: the position of --at, the map's centre from the settings, the
    // system's own location. A live game skips the centre.
    if (!position && !options.isLive && settings.Has(server::MapCentreSetting)) {
        position = ParsePosition(settings.Get(server::MapCentreSetting));
        if (!position)
            return Failure{fmt::format("{}: \"{}\" must be LAT,LON.",
                                       files.PathOf("settings.json").string(),
                                       server::MapCentreSetting)};
    }
    if (position) location = std::make_unique<FixedLocationService>(*position);
    else location = std::make_unique<SystemLocationService>();
    return {};
}

}  // namespace vusk
