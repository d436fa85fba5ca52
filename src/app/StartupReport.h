#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QQuickWindow;

namespace vusk {

class Engine;

/// For timing a start from outside. With the variable VUSK_STARTUP_REPORT set, it prints
/// "vusk: first picture after N ms" once the window has shown something, and
/// "vusk: map usable after N ms" once the play session is valid, the saved world is on the map and
/// neither a fade, a loading screen nor a loading hint covers it. On the way it tells when the
/// session became valid and when the saved world was spawned.
class StartupReport final : public QObject {
public:
    StartupReport(Engine& engine, QQuickWindow& window);

    static bool IsWanted();

private:
    void CheckMap();

    Engine& engine;
    QElapsedTimer sinceStart;
    QTimer checks;
    bool isSessionReported = false;
    bool isWorldReported = false;
};

}  // namespace vusk
