#include "app/DesktopShell.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScreen>

#include "app/BuiltInServer.h"
#include "app/FrameDriver.h"
#include "app/ShellOptions.h"
#include "core/startup/Game.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/ProfileFiles.h"
#include "platform/device/sound/SystemSoundDevice.h"
#include "platform/net/BackendClient.h"
#include "platform/net/NetworkTransport.h"

namespace vusk {
namespace {

constexpr int FailureExitCode = 1;
constexpr int UsageExitCode = 2;

int Refuse(std::string_view reason, int exitCode = FailureExitCode) {
    fmt::print(stderr, "vusk: {}\n", reason);
    return exitCode;
}

/// A phone's shape, as tall as comfortably fits on the screen.
QSize ChooseWindowSize() {
    constexpr int TallestWindow = 1120;
    const int room = QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10;
    const int height = std::min(TallestWindow, room) / 16 * 16;
    return {height / 16 * 9, height};
}

bool IsOnThisMachine(const std::string& url) {
    const QString host = QUrl(ToQt(url)).host();
    return host == "localhost" || host == "::1" || host.startsWith("127.");
}

int Play(const Clock& clock, ProfileFiles& files, const Settings& settings) {
    QPointer<QWindow> window;
    const bool needsNetwork = !IsOnThisMachine(settings.Get(BackendClient::ServerUrlSetting));
    DesktopDevice device(files, needsNetwork,
                         [&window] { QCoreApplication::postEvent(window, new QCloseEvent); });
    NetworkTransport transport("Vusk/" VUSK_VERSION " (desktop game)");
    SystemSoundDevice sound;
    Game game({.clock = clock,
               .device = device,
               .files = files,
               .transport = transport,
               .sound = sound,
               .settings = settings,
               .seed = QRandomGenerator::system()->generate64(),
               .windowSize = ChooseWindowSize()});

    window = &game.GetStage().Window();
    window->setTitle("Vusk");
    window->setIcon(QIcon(ToQt(ContentPath("art/brand/icon.svg").native())));
    window->show();
    const FrameDriver frames(game.GetEngine(), *window);
    return QGuiApplication::exec();
}

int OpenProfileAndPlay(const ShellOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.profile, error);
    if (error)
        return Refuse(fmt::format("Cannot use {}: {}", options.profile.string(), error.message()));
    ProfileFiles files(options.profile);
    QLockFile lock(ToQt(files.PathOf("lock").native()));
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        return Refuse(
            fmt::format("{} is read-only or being played already.", options.profile.string()));

    const SystemClock clock;
    Settings settings;
    std::unique_ptr<BuiltInServer> builtInServer;
    if (options.serverUrl.empty()) {
        auto started = BuiltInServer::Start(
            clock, {.dataFolder = files.PathOf("server"), .isDev = options.isDev});
        if (!started) return Refuse(started.Error());
        builtInServer = std::move(*started);
        settings = builtInServer->GameSettings();
    }
    if (const auto loaded = settings.Load(files.PathOf("settings.json")); !loaded)
        return Refuse(loaded.Error());
    if (!builtInServer) settings.Set(BackendClient::ServerUrlSetting, options.serverUrl);
    // A server refuses a reward with a wrong digest, and a refused reward is gone for good.
    if (!settings.Has(server::VerifySecretSetting))
        return Refuse(fmt::format("Copy that server's game-settings.json to {} first.",
                                  files.PathOf("settings.json").string()));
    if (options.isDev) settings.Set("dev", "true");
    return Play(clock, files, settings);
}

}  // namespace

int RunDesktopShell(int argc, char** argv) {
    // Before Qt starts, so that neither a mistake nor the help needs a display.
    const auto options = ShellOptions::Parse({argv, argv + argc});
    if (!options) return Refuse(options.Error() + " See ./run --help.", UsageExitCode);
    if (options->wantsHelp) {
        fmt::print("{}", ShellOptions::HelpText());
        return 0;
    }

    // The engine's clock drives animations, which the threaded render loop would take over.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qSetMessagePattern("%{time hh:mm:ss} %{type}: %{message}");
    return OpenProfileAndPlay(*options);
}

}  // namespace vusk
