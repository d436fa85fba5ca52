#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace vusk::server {

/// Lets each caller's requests be answered in turn with other callers'. At most `perCaller` of one
/// caller's requests are answered at once; the others wait, holding no thread, and the next of them
/// starts when one ends. So a caller that sends a hundred requests at once delays another caller by
/// no more than what its running ones take, and its own wait the longer.
class CallerTurns {
public:
    using Work = std::function<void()>;
    /// Hands `work` to a thread that runs it.
    using Start = std::function<void(Work work)>;

    CallerTurns(std::size_t perCaller, Start start);

    /// Starts `work` now or once the caller's earlier requests have made room. Work of no caller in
    /// particular (an empty `caller`) starts at once.
    void Take(const std::string& caller, Work work);
    /// The same, but started by `lane` in place of the turns' own `start`: work that may wait long,
    /// on threads of its own. The lane outlives the turns.
    void Take(const std::string& caller, Work work, const Start& lane);

    /// How many of the caller's requests wait for their turn.
    std::size_t Waiting(const std::string& caller) const;

private:
    struct Queued {
        Work work;
        const Start* lane;
    };
    struct Turns {
        std::size_t running = 0;
        std::deque<Queued> waiting;
    };

    void Run(const std::string& caller, Work work, const Start& lane);
    void Ended(const std::string& caller);

    const std::size_t perCaller;
    const Start start;
    mutable std::mutex mutex;
    std::map<std::string, Turns, std::less<>> callers;
};

}  // namespace vusk::server
