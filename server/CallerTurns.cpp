#include "server/CallerTurns.h"

#include <algorithm>
#include <utility>

namespace vusk::server {

CallerTurns::CallerTurns(std::size_t perCaller, Start start)
    : perCaller(std::max<std::size_t>(1, perCaller)), start(std::move(start)) {}

void CallerTurns::Take(const std::string& caller, Work work) {
    if (caller.empty()) return start(std::move(work));
    {
        const std::scoped_lock lock(mutex);
        Turns& turns = callers[caller];
        if (turns.running == perCaller) return turns.waiting.push_back(std::move(work));
        ++turns.running;
    }
    Run(caller, std::move(work));
}

std::size_t CallerTurns::Waiting(const std::string& caller) const {
    const std::scoped_lock lock(mutex);
    const auto found = callers.find(caller);
    return found == callers.end() ? 0 : found->second.waiting.size();
}

void CallerTurns::Run(const std::string& caller, Work work) {
    start([this, caller, work = std::move(work)] {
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
    Work next;
    {
        const std::scoped_lock lock(mutex);
        const auto found = callers.find(caller);
        if (found == callers.end()) return;
        Turns& turns = found->second;
        if (turns.waiting.empty()) {
            if (--turns.running == 0) callers.erase(found);
            return;
        }
        next = std::move(turns.waiting.front());
        turns.waiting.pop_front();
    }
    // Started before this work ends, so that a pool that is being joined still waits for it.
    Run(caller, std::move(next));
}

}  // namespace vusk::server
