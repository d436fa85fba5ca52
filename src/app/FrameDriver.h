#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <optional>

class QWindow;

namespace vusk {

class Engine;

/// Runs the game's frames from a timer, since Qt Quick stops rendering when nothing moves, and
/// turns what happens to the window into a phone's life cycle: minimising and closing are going to
/// the background, and closing waits briefly for what is still being sent.
class FrameDriver final : public QObject {
public:
    FrameDriver(Engine& engine, QWindow& window);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RunFrame();
    void BeginClosing();

    Engine& engine;
    QWindow& window;
    QTimer timer;
    std::optional<QDeadlineTimer> closingDeadline;
};

}  // namespace vusk
