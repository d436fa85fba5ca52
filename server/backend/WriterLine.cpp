#include "server/backend/WriterLine.h"

#include <algorithm>

namespace vusk::server {

bool WriterLine::Take(bool isLarge, std::optional<Clock::time_point> deadline) {
    std::unique_lock lock(mutex);
    const std::uint64_t ticket = nextTicket++;
    (isLarge ? large : small).push_back(ticket);
    if (!isHeld && !granted) PassOn();
    const auto isMine = [&] { return !isHeld && granted == ticket; };
    const bool isTaken =
        deadline ? changed.wait_until(lock, *deadline, isMine) : (changed.wait(lock, isMine), true);
    if (isTaken) {
        isHeld = true;
        granted.reset();
        return true;
    }
    std::erase((isLarge ? large : small), ticket);
    if (granted == ticket) {
        // Given up on just as it came: the next one takes it.
        granted.reset();
        PassOn();
    }
    return false;
}

void WriterLine::Leave() {
    const std::scoped_lock lock(mutex);
    isHeld = false;
    PassOn();
}

std::size_t WriterLine::Waiting() const {
    const std::scoped_lock lock(mutex);
    return small.size() + large.size();
}

void WriterLine::PassOn() {
    if (small.empty() && large.empty()) return;
    const auto now = Clock::now();
    bool isLargeNext = small.empty();
    if (!isLargeNext && !large.empty()) {
        if (!passedOverSince) passedOverSince = now;
        isLargeNext = now - *passedOverSince >= PassedOverAtMost;
    }
    auto& from = isLargeNext ? large : small;
    granted = from.front();
    from.pop_front();
    if (isLargeNext || large.empty()) passedOverSince.reset();
    changed.notify_all();
}

}  // namespace vusk::server
