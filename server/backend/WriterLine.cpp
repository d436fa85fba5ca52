/*
 * Hands one writer from call to call under a mutex. Take queues a waiter and sleeps until PassOn
 * has granted it the writer; Leave frees the writer and calls PassOn for the next one. Each
 * successful Take needs one Leave.
 */
#include "server/backend/WriterLine.h"

#include <algorithm>

namespace vusk::server {

bool WriterLine::Take(bool isLarge, std::optional<Clock::time_point> deadline) {
    std::unique_lock lock(mutex);
    Waiter waiter;
    (isLarge ? large : small).push_back(&waiter);
    if (!isHeld && granted == nullptr) PassOn();
    const auto isMine = [&] { return !isHeld && granted == &waiter; };
    const bool isTaken = deadline ? waiter.woken.wait_until(lock, *deadline, isMine)
                                  : (waiter.woken.wait(lock, isMine), true);
    if (isTaken) {
        isHeld = true;
        granted = nullptr;
        return true;
    }
    std::erase((isLarge ? large : small), &waiter);
    if (granted == &waiter) {
        // Given up on just as it came: the next one takes it.
        granted = nullptr;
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
        // With a large one first passed over at 0 ms, a small one still goes at 900 ms, but the
        // large one at 1000 ms.
        isLargeNext = now - *passedOverSince >= PassedOverAtMost;
    }
    auto& from = isLargeNext ? large : small;
    granted = from.front();
    from.pop_front();
    if (isLargeNext || large.empty()) passedOverSince.reset();
    // Notified under the lock, because the waiter lives on the stack of a thread that may return
    // from Take once the lock is released.
    granted->woken.notify_one();
}

}  // namespace vusk::server
