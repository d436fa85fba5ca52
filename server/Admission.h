#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace vusk::server {

/// What connections may hold of the server's memory and of its descriptors, and who is refused with
/// what once they may not. The bounds go by the caller, known as the player of its ticket, and by
/// the address it comes from, so that neither one player nor one address, whatever accounts it
/// makes, leaves the others refused or waiting. Each connection asks before it takes more, and
/// gives back all it holds when it closes. Asked from any thread.
class Admission {
public:
    struct Limits {
        /// The bodies being read or answered, the answers being made and those not yet taken, of
        /// all connections. A request that would take more, or that comes while they are past it,
        /// is refused with 503 before its body is read or its call made; an answer that was not
        /// asked for before its call is never refused, so those being made when it is reached pass
        /// it by their own size. An eighth of it is kept for small requests: those that hold no
        /// more than `LargestSmall` with their answers (a login, a read, a game's save of a few
        /// days) may take the whole of it, larger ones all but that eighth.
        std::size_t heldBytes = 256U << 20U;
        /// What one caller's bodies and answers may hold of it, so that one caller cannot leave
        /// everyone else refused: room for its largest save and the answer that reads it back. A
        /// request beyond it is refused with 429. The requests that carry no known ticket (logins,
        /// the map's and the analytics' requests, and those with a ticket that no login gave) hold
        /// one such share together, but for those no larger than `LargestUnshared`. All that the
        /// connections of one address hold, whichever players they carry, is bounded by a share of
        /// `heldBytes` that shrinks as more addresses hold something: see `AddressShare`.
        std::size_t heldBytesPerCaller = 2 * (16U << 20U);
        /// The connections that one address may keep open; a game keeps a handful. One more is
        /// closed as soon as it is taken.
        std::size_t connectionsPerAddress = 256;
        /// The connections that may be open at once, below what descriptors the process may have.
        /// At it, a new connection closes an idle one of the address that holds the most, or is
        /// closed itself when that is its own. 0 takes the process's limit of descriptors, less
        /// those that its files need.
        std::size_t connections = 0;
        /// The accounts that logins from one address may make in an hour: a household's new
        /// devices, many times over. A login beyond it is answered as the backend answers one for
        /// an account that does not exist, and makes none.
        std::size_t accountsPerAddress = 10;
    };

    using Clock = std::chrono::steady_clock;
    /// What `accountsPerAddress` counts over.
    static constexpr std::chrono::hours AccountsWindow{1};

    /// A login and its answer take a few hundred bytes: requests without a known ticket that hold
    /// no more than this do not count in the share that such requests hold together, so that
    /// however many larger ones are held, a new player can still log in.
    static constexpr std::size_t LargestUnshared = 64U << 10U;
    /// What a small request holds at most, with its answer: it may take the room of `heldBytes`
    /// that larger ones may not.
    static constexpr std::size_t LargestSmall = LargestUnshared;
    /// The part of `heldBytes` that only small requests may take.
    static constexpr std::size_t KeptForSmallDivisor = 8;

    struct Refusal {
        unsigned status;
        const char* reason;
    };
    static constexpr Refusal Busy{503, "The server holds as much as it may; try again shortly"};
    /// One caller's calls and answers hold no more than its share, so that it cannot spend the
    /// budget of everyone else.
    static constexpr Refusal CallerBusy{
        429, "This caller holds as much as it may; try again once its answers are taken"};
    /// The same for the requests that carry no known ticket, which share one caller's share.
    static constexpr Refusal UnknownCallersBusy{
        429, "The requests without a login hold as much as they may; try again shortly"};
    static constexpr Refusal AddressBusy{
        429, "The connections from this address hold as much as they may; try again shortly"};

    /// What one connection holds, and whose it is.
    struct Holder {
        std::string address;
        /// The player of its ticket, once known; empty for a request without a known ticket.
        std::string caller;
        /// Of all connections' bytes.
        std::size_t held = 0;
    };

    /// What becomes of a connection that has just been taken.
    struct Opening {
        bool isTaken = false;
        /// At the limit of connections: the address of which an idle connection is to be closed in
        /// its place. Should none be idle, the new one is to be closed, as `Closed` says.
        std::optional<std::string> relieving;
    };

    explicit Admission(Limits limits);

    /// Counts a connection from `address` as open, if it may be.
    Opening Open(const std::string& address);
    void Closed(const std::string& address);
    std::size_t OpenFrom(const std::string& address) const;

    /// Holds at least `bytes` for `holder`, or answers why they do not fit. None fit while what
    /// the holder counts in is past its bound, as answers may take it past.
    std::optional<Refusal> TryHold(Holder& holder, std::size_t bytes);
    /// For an answer, in place of what its request held, whatever the bounds say: refusing it
    /// would lose its call.
    void HoldInstead(Holder& holder, std::size_t bytes);
    void GiveBack(Holder& holder);

    /// Whether a request from `address` that may make an account, a login, may make one now. If
    /// so, the account counts as made, at the time answered, until `Forgo` says that it was not.
    std::optional<Clock::time_point> TryMakeAccount(const std::string& address,
                                                    Clock::time_point now);
    void Forgo(const std::string& address, Clock::time_point madeAt);

    const Limits& Bounds() const { return limits; }
    /// What the connections of one address may hold together while `holding` addresses, itself
    /// among them, hold something: half the budget when it is alone, and an equal part of the
    /// budget with room left for one more address as more come, so that two addresses cannot fill
    /// it; but never less than one caller's share, so that a player's largest save fits. Beyond
    /// it, 429.
    std::size_t AddressShare(std::size_t holding) const;

private:
    struct Address {
        std::size_t connections = 0;
        std::size_t held = 0;
    };

    /// What of `bytes` counts in the share of the holder's caller.
    static std::size_t Shared(const Holder& holder, std::size_t bytes);
    /// What of `bytes`, held by one holder, counts as a large request's.
    static std::size_t Large(std::size_t bytes);
    void Change(Holder& holder, std::size_t bytes);
    void Forget(const std::string& address);

    Limits limits;
    mutable std::mutex mutex;
    std::size_t held = 0;
    /// Of `held`, what is held by holders that hold more than `LargestSmall`.
    std::size_t heldLarge = 0;
    /// The addresses of `byAddress` that hold something.
    std::size_t holdingAddresses = 0;
    std::size_t open = 0;
    std::map<std::string, std::size_t, std::less<>> byCaller;
    std::map<std::string, Address, std::less<>> byAddress;
    /// When each address made its accounts of the last `AccountsWindow`, the oldest first.
    std::map<std::string, std::deque<Clock::time_point>, std::less<>> accountsMade;
    static constexpr std::size_t FirstSweep = 1024;
    std::size_t sweepAt = FirstSweep;
};

}  // namespace vusk::server
