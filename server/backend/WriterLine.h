#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace vusk::server {

/// The one writer of the database, taken by one call at a time. A call that writes little (a
/// login, a spend, a save of a few days) goes before those that write much and wait with it, and
/// each kind goes first come; so a small save waits for at most the one large write being made
/// and the small ones before it, however many large ones wait. A large one goes first once small
/// ones have passed it over for `PassedOverAtMost`, so that a steady stream of small ones cannot
/// keep it waiting for good. Asked from any thread.
class WriterLine {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds PassedOverAtMost{1000};

    /// Waits for the writer until the deadline at most, and answers whether it was taken; without
    /// a deadline, for as long as it takes.
    bool Take(bool isLarge, std::optional<Clock::time_point> deadline);
    /// By the call that took it.
    void Leave();

    /// How many calls wait for it.
    std::size_t Waiting() const;

private:
    /// Under `mutex`, while nobody holds the writer: the next that is to.
    void PassOn();

    /// A call that waits, on its own thread's stack: it alone is woken when the writer is passed
    /// to it, so that the others sleep on rather than each waking to find that it is not theirs.
    struct Waiter {
        std::condition_variable woken;
    };

    mutable std::mutex mutex;
    bool isHeld = false;
    std::deque<Waiter*> small;
    std::deque<Waiter*> large;
    /// The call that may take the writer now, once it is free.
    Waiter* granted = nullptr;
    /// Since when small ones have gone before the first large one that waits.
    std::optional<Clock::time_point> passedOverSince;
};

/// Takes the writer for a scope.
class WriterTurn {
public:
    WriterTurn(WriterLine& line, bool isLarge, std::optional<WriterLine::Clock::time_point> until)
        : line(line), isTaken(line.Take(isLarge, until)) {}
    ~WriterTurn() {
        if (isTaken) line.Leave();
    }
    WriterTurn(const WriterTurn&) = delete;
    WriterTurn& operator=(const WriterTurn&) = delete;

    bool IsTaken() const { return isTaken; }

private:
    WriterLine& line;
    const bool isTaken;
};

}  // namespace vusk::server
