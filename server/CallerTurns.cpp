/*
 * Runs at most `perCaller` works of one caller at a time. Take starts a work or queues it, and
 * when one ends, Ended hands its turn to the oldest that waits. Work without a caller goes
 * straight to its lane, uncounted.
 */
#include "server/CallerTurns.h"

#include <algorithm>
#include <utility>

namespace vusk::server {

CallerTurns::CallerTurns(std::size_t perCaller, Start start)
    : perCaller(std::max<std::size_t>(1, perCaller)), start(std::move(start)) {}

void CallerTurns::Take(const std::string& caller, Work work) {
    Take(caller, std::move(work), start);
}

void CallerTurns::Take(const std::string& caller, Work work, const Start& lane) {
    if (caller.empty()) return lane(std::move(work));
    {
        const std::scoped_lock lock(mutex);
        Turns& turns = callers[caller];
        // A waiting work keeps only the address of its lane, so the lane must outlive the wait.
        if (turns.running == perCaller)
            return turns.waiting.push_back({.work = std::move(work), .lane = &lane});
        ++turns.running;
    }
    // Outside the lock, as a lane that runs the work at once reaches Ended, which locks the same
    // mutex.
    Run(caller, std::move(work), lane);
}

std::size_t CallerTurns::Waiting(const std::string& caller) const {
    const std::scoped_lock lock(mutex);
    const auto found = callers.find(caller);
    return found == callers.end() ? 0 : found->second.waiting.size();
}

void CallerTurns::Run(const std::string& caller, Work work, const Start& lane) {
    lane([this, caller, work = std::move(work)] {
        // The turn passes on even when the work throws.
        struct Passing {
            CallerTurns& turns;
            const std::string& caller;
            ~Passing() { turns.Ended(caller); }
        } passing{*this, caller};
        work();
    });
}

void CallerTurns::Ended(const std::string& caller) {
    Queued next;
    {
        const std::scoped_lock lock(mutex);
        const auto found = callers.find(caller);
        if (found == callers.end()) return;
        Turns& turns = found->second;
        // `running` falls only when nothing waits: with 2 running and 1 waiting, the first to end
        // leaves 2 running.
        if (turns.waiting.empty()) {
            if (--turns.running == 0) callers.erase(found);
            return;
        }
        next = std::move(turns.waiting.front());
        turns.waiting.pop_front();
    }
    // Started before this work ends, so that a pool that is being joined still waits for it.
    Run(caller, std::move(next.work), *next.lane);
}

}  // namespace vusk::server
