/*
 * Drives the engine from a timer on the main thread and ends the event loop when the game closes.
 * A close event only hides the window and sets a deadline; RunFrame keeps running until no request
 * is in flight or the deadline has passed, and then shuts the engine down.
 */
#include "app/FrameDriver.h"

#include <QCoreApplication>
#include <QWindow>

#include "platform/device/notifications/DesktopNotifications.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"

namespace vusk {
namespace {

using namespace std::chrono_literals;

constexpr auto LongestClosing = 3s;
/// In the background a frame only delivers answers.
constexpr auto BackgroundInterval = 50ms;

}  // namespace

FrameDriver::FrameDriver(Engine& engine, QWindow& window) : engine(engine), window(window) {
    window.installEventFilter(this);
    connect(&window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        // Once closing has begun, a change of the window's state must not bring the engine back to
        // the foreground.
        if (!closingDeadline) this->engine.SetInBackground(state == Qt::WindowMinimized);
    });
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout(this, &FrameDriver::RunFrame);
    timer.start();
}

bool FrameDriver::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    BeginClosing();
    return true;
}

void FrameDriver::BeginClosing() {
    if (closingDeadline) return;
    closingDeadline.emplace(LongestClosing);
    window.hide();
    engine.SetInBackground(true);
}

void FrameDriver::RunFrame() {
    engine.RunFrame();
    if (engine.IsInBackground()) engine.Services().Get<DesktopNotifications>().ShowDue();

    // A target of 60 gives 1000 / 60 = 16 ms. The lower bound of 1 prevents a division by zero.
    const auto interval = engine.IsInBackground()
                              ? BackgroundInterval
                              : 1000ms / std::max(1, engine.pacing.targetFrameRate);
    // Setting the interval restarts a running timer, so it is done only on a change.
    if (timer.intervalAsDuration() != interval) timer.setInterval(interval);

    if (!closingDeadline) return;
    if (engine.Services().Get<HttpClient>().RequestsInFlight() > 0 &&
        !closingDeadline->hasExpired())
        return;
    timer.stop();
    engine.OnApplicationQuit();
    QCoreApplication::exit();
}

}  // namespace vusk
