#pragma once

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <optional>

namespace vusk {

/// Ctrl+C in the terminal, or a plain kill, closes the window as its close button does: the game
/// goes to the background and saves, rather than losing what was played since its last save. The
/// action runs on the main thread. A second signal ends the process at once. One at a time.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onQuit);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    static void OnSignal(int number);

    // The end that the handler writes to; a signal handler may touch nothing else.
    static inline volatile std::sig_atomic_t writeEnd = -1;
    std::array<int, 2> ends{-1, -1};
    std::optional<QSocketNotifier> notifier;
    std::function<void()> quit;
};

}  // namespace vusk
