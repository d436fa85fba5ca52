/*
 * Turns SIGINT and SIGTERM into a call on the event loop: the handler writes one byte to a socket
 * pair, and a notifier on the other end reads it and runs the action.
 */
#include "app/QuitSignals.h"

#include <sys/socket.h>
#include <unistd.h>

namespace vusk {
namespace {

constexpr std::array Handled{SIGINT, SIGTERM};

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit) : quit(std::move(onQuit)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0) return;
    notifier.emplace(ends[1], QSocketNotifier::Read);
    QObject::connect(&*notifier, &QSocketNotifier::activated, [this] {
        char byte = 0;
        if (::read(ends[1], &byte, 1) == 1 && quit) quit();
    });
    // Set before the handlers are installed, so that the first signal already finds its socket.
    writeEnd = ends[0];
    for (const int number : Handled) std::signal(number, &OnSignal);
}

QuitSignals::~QuitSignals() {
    // The handlers go first, so that none writes to a closed socket.
    for (const int number : Handled) std::signal(number, SIG_DFL);
    writeEnd = -1;
    notifier.reset();
    for (const int end : ends)
        if (end >= 0) ::close(end);
}

void QuitSignals::OnSignal(int number) {
    std::signal(number, SIG_DFL);
    const char byte = 1;
    if (writeEnd >= 0) [[maybe_unused]]
        const auto written = ::write(writeEnd, &byte, 1);
}

}  // namespace vusk
