#include "app/DesktopShell.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include "core/startup/Game.h"
#include "platform/base/Clock.h"
#include "platform/device/ProfileFiles.h"
#include "platform/device/sound/SystemSoundDevice.h"
#include "platform/net/NetworkTransport.h"

namespace vusk {

int RunDesktopShell(int argc, char** argv) {
    // The engine's clock drives animations, which the threaded render loop would take over.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);

    const SystemClock clock;
    ProfileFiles files(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    NetworkTransport transport("Vusk");
    SystemSoundDevice sound;
    Game game({.clock = clock,
               .files = files,
               .transport = transport,
               .sound = sound,
               .seed = QRandomGenerator::system()->generate64()});
    game.GetStage().Window().show();

    QTimer frames;
    frames.callOnTimeout([&game] { game.GetEngine().RunFrame(); });
    frames.start(1000 / game.GetEngine().pacing.targetFrameRate);
    return QGuiApplication::exec();
}

}  // namespace vusk
