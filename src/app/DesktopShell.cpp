/*
 * Runs the desktop game from the command line to the exit code. Options are parsed before Qt
 * starts, then DesktopSetup prepares the profile, the server and the location, and Play builds the
 * device, the transport and the game around it and enters Qt's event loop. From there FrameDriver
 * runs the frames and ends the loop; a request to quit reaches it as a close event on the window.
 */
#include "app/DesktopShell.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScreen>

#include "app/DesktopSetup.h"
#include "app/FrameDriver.h"
#include "app/QuitSignals.h"
#include "app/ShellOptions.h"
#include "app/StartupReport.h"
#include "core/startup/Game.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/sound/SystemSoundDevice.h"
#include "platform/net/NetworkTransport.h"

namespace vusk {
namespace {

constexpr int FailureExitCode = 1;
// Tells a mistake on the command line from a start that failed.
constexpr int UsageExitCode = 2;

int Refuse(std::string_view reason, int exitCode = FailureExitCode) {
    fmt::print(stderr, "vusk: {}\n", reason);
    return exitCode;
}

/// A phone's shape, as tall as comfortably fits on the screen.
QSize ChooseWindowSize() {
    constexpr int TallestWindow = 1120;
    const int room = QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10;
    // Rounding down to a multiple of 16 keeps the shape at exactly 9:16. With 1080 pixels
    // available the room is 972, the height 960 and the width 540.
    const int height = std::min(TallestWindow, room) / 16 * 16;
    return {height / 16 * 9, height};
}

int Play(const Clock& clock, DesktopSetup& setup) {
    QPointer<QWindow> window;
    // Posts a close event rather than exiting, so that FrameDriver can let requests finish first.
    // Qt owns the posted event.
    DesktopDevice device(setup.files, setup.needsNetwork,
                         [&window] { QCoreApplication::postEvent(window, new QCloseEvent); });
    NetworkTransport transport(setup.userAgent);
    SystemSoundDevice sound;
    Game game({.clock = clock,
               .device = device,
               .files = setup.files,
               .transport = transport,
               .sound = sound,
               .location = *setup.location,
               .settings = setup.settings,
               .seed = QRandomGenerator::system()->generate64(),
               .windowSize = ChooseWindowSize()});

    window = &game.GetStage().Window();
    std::optional<StartupReport> report;
    if (StartupReport::IsWanted()) report.emplace(game.GetEngine(), game.GetStage().Window());
    window->setTitle("Vusk");
    window->setIcon(QIcon(ToQt(ContentPath("art/brand/icon.svg").native())));
    window->show();
    const FrameDriver frames(game.GetEngine(), *window);
    const QuitSignals quitSignals([&window] {
        if (window) QCoreApplication::postEvent(window, new QCloseEvent);
    });
    return QGuiApplication::exec();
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
    // Closing hides the window while requests are still under way. Qt would otherwise take that
    // for the last window and quit before FrameDriver is done.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qSetMessagePattern("%{time hh:mm:ss} %{type}: %{message}");

    const SystemClock clock;
    const auto setup = DesktopSetup::Open(clock, *options);
    return setup ? Play(clock, **setup) : Refuse(setup.Error());
}

}  // namespace vusk
