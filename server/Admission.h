#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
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
        /// days) may take the whole of it, larger ones all but that eighth. Of the eighth, the
        /// addresses share what they take as they share the budget, and always leave room for one
        /// more: see `KeptShare`.
        std::size_t heldBytes = 256U << 20U;
        /// What one caller's bodies and answers may hold of it, so that one caller cannot leave
        /// everyone else refused: room for its largest save and the answer that reads it back. A
        /// request beyond it is refused with 429. The requests that carry no known ticket (logins,
        /// the map's and the analytics' requests, and those with a ticket that no login gave) hold
        /// one such share together, but for those no larger than `LargestUnshared`. All that the
        /// connections of one address hold, whichever players they carry, is bounded by a share of
        /// `heldBytes` that shrinks as more addresses hold something: see `AddressShare`.
        std::size_t heldBytesPerCaller = 2 * (16U << 20U);
        /// The connections that one address may keep open while no ticket that a login gave has
        /// named their player: those of a game whose request is on its way, and whatever an
        /// address opens and leaves idle. A game keeps a handful. One more is taken only until its
        /// header shows whose it is: one of a known player counts as that player's, any other is
        /// refused.
        std::size_t connectionsPerAddress = 256;
        /// The connections that one player may keep open once their tickets have named it. They
        /// count as the player's rather than their address's, so that however many players share
        /// one address, as behind a school's or an office's router, each has the room of a device
        /// of its own; those beyond it stay in the address's count.
        std::size_t connectionsPerCaller = 64;
        /// The connections that may be open at once, below what descriptors the process may have.
        /// At it, a new connection closes an idle one of the address that holds the most, its
        /// players' connections among them, or is closed itself when that is its own. 0 takes the
        /// process's limit of descriptors, less those that its files need.
        std::size_t connections = 0;
        /// The accounts that logins from one address may make at once: a household's new devices,
        /// twice over. Once it has made them, one more may be made every `accountInterval`, so
        /// that the new players behind one address all log in within minutes while the address
        /// makes no more than a few hundred in an hour. A login beyond it is refused, with the
        /// time until the next, and makes none.
        std::size_t accountsPerAddress = 20;
        std::chrono::seconds accountInterval{5};
        /// And beside it, slower: what one address may make in a day, once it has made as many
        /// more in a row, so that it makes no thousands however long it goes on. A day's refills
        /// at one every `accountInterval` would be thousands.
        std::size_t accountsPerAddressInADay = 300;
    };

    /// Whether a login may make an account now, or how long until it may.
    struct AccountTurn {
        bool mayMake = false;
        std::chrono::steady_clock::duration wait{};
    };

    using Clock = std::chrono::steady_clock;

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
        /// When the caller may try again, as the answer's "Retry-After" tells it; 0 tells nothing.
        int retryAfterSeconds = 0;
    };
    /// What the bounds of memory refuse is taken again as soon as what holds it is done: a call
    /// takes a second or so.
    static constexpr int RetryShortlySeconds = 1;
    static constexpr Refusal Busy{503, "The server holds as much as it may; try again shortly",
                                  RetryShortlySeconds};
    /// One caller's calls and answers hold no more than its share, so that it cannot spend the
    /// budget of everyone else.
    static constexpr Refusal CallerBusy{
        429, "This caller holds as much as it may; try again once its answers are taken",
        RetryShortlySeconds};
    /// The same for the requests that carry no known ticket, which share one caller's share.
    static constexpr Refusal UnknownCallersBusy{
        429, "The requests without a login hold as much as they may; try again shortly",
        RetryShortlySeconds};
    static constexpr Refusal AddressBusy{
        429, "The connections from this address hold as much as they may; try again shortly",
        RetryShortlySeconds};
    /// A connection beyond `connectionsPerAddress` whose header names no known player.
    static constexpr Refusal AddressConnectionsBusy{
        429, "This address has as many connections open as it may; try again shortly",
        RetryShortlySeconds};
    /// A request whose body was still on its way when another address, within its share, needed
    /// the room that this one's address held beyond its own.
    static constexpr Refusal GaveWay{
        503, "The room of this request was needed by another address; try again shortly",
        RetryShortlySeconds};

    /// What one connection holds, and whose it is.
    struct Holder {
        std::string address;
        /// The player of its ticket, once known; empty for a request without a known ticket.
        std::string caller;
        /// Of all connections' bytes.
        std::size_t held = 0;
        /// Of `held`, what is in the part of the budget kept for small requests: what did not fit
        /// beside the others when it was taken.
        std::size_t kept = 0;
        /// Whether its connection counts as the caller's rather than its address's.
        bool isCallersConnection = false;
        /// Called, on any thread, once it has given way, for its connection to refuse its request
        /// with `GaveWay`: what it held is free already. See `MayGiveWay`.
        std::function<void()> giveWay;
        /// Once it has given way: it may hold nothing more.
        bool hasGivenWay = false;
        /// While it may give way, the order in which it began to: the newest gives way first.
        std::uint64_t mayGiveWayAs = 0;
    };

    /// What becomes of a connection that has just been taken.
    struct Opening {
        bool isTaken = false;
        /// Past the connections that its address may keep open: it is to be refused unless its
        /// header soon names a known player whom it may count as.
        bool isBeyondAddress = false;
        /// At the limit of connections: the address of which an idle connection is to be closed in
        /// its place. Should none be idle, the new one is to be closed, as `Closed` says.
        std::optional<std::string> relieving;
    };

    explicit Admission(Limits limits);

    /// Counts a connection from `address` as open, if it may be, in its address's count.
    Opening Open(const std::string& address);
    /// Once its ticket has named `holder.caller`: counts the connection as that player's, unless
    /// the player has as many open as it may.
    void CountAsCaller(Holder& holder);
    /// For a connection that was taken and has ended.
    void Closed(const Holder& holder);
    /// For one that was counted open and never taken.
    void Closed(const std::string& address);
    /// In the address's count, without those that count as their players'.
    std::size_t OpenFrom(const std::string& address) const;
    std::size_t OpenOf(const std::string& caller) const;

    /// Holds at least `bytes` for `holder`, or answers why they do not fit. None fit while what
    /// the holder counts in is past its bound, as answers may take it past. When they are within
    /// the holder's own bounds but the room that all share is taken, the addresses that hold the
    /// most beyond their present share give way, one request of theirs after another, the newest
    /// first, until they fit: see `MayGiveWay`. Should they not fit even so, none gives way.
    std::optional<Refusal> TryHold(Holder& holder, std::size_t bytes);
    /// While a holder's body is on its way, nothing of it has been answered: it may give way to
    /// another address's request. So may the answer of a call that changed nothing, until it is
    /// taken: its caller may ask again. The holder stays where it is until `DoneReading` or
    /// `GiveBack`.
    void MayGiveWay(Holder& holder);
    /// Its body has arrived, or its reading has ended: it gives way no longer. False when it had
    /// given way already, and is to be refused.
    bool DoneReading(Holder& holder);
    /// Whether it has given way already, and is to be refused.
    bool HasGivenWay(const Holder& holder) const;
    /// For an answer, in place of what its request held, whatever the bounds say: refusing it
    /// would lose its call.
    void HoldInstead(Holder& holder, std::size_t bytes);
    void GiveBack(Holder& holder);

    /// Whether a request from `address` that may make an account, a login, may make one now. If
    /// so, the account counts as made until `Forgo` says that it was not.
    AccountTurn TryMakeAccount(const std::string& address, Clock::time_point now);
    void Forgo(const std::string& address, Clock::time_point now);

    const Limits& Bounds() const { return limits; }
    /// What the connections of one address may hold together while `holding` addresses, itself
    /// among them, hold something: half the budget when it is alone, and an equal part of the
    /// budget with room left for one more address as more come, so that two addresses cannot fill
    /// it; but never less than one caller's share, so that a player's largest save fits. Beyond
    /// it, 429.
    std::size_t AddressShare(std::size_t holding) const;
    /// What of the part kept for small requests the connections of one address may hold, and all
    /// addresses together, while `holding` addresses, itself among them, hold some of it: an equal
    /// part with room left for one more address, so that no number of addresses fills it, however
    /// many connections each keeps. A small request that would take more is refused with 429.
    struct Kept {
        std::size_t perAddress;
        std::size_t all;
    };
    Kept KeptShare(std::size_t holding) const;

private:
    struct Address {
        /// Its holders that may give way, in the order in which they began to.
        std::map<std::uint64_t, Holder*> givingWay;
        std::size_t connections = 0;
        /// Its connections with those that count as its players', by which it is ranked at the
        /// limit of connections.
        std::size_t all = 0;
        std::size_t held = 0;
        /// Of `held`, what is in the part kept for small requests.
        std::size_t kept = 0;
    };

    /// What of `bytes` counts in the share of the holder's caller.
    static std::size_t Shared(const Holder& holder, std::size_t bytes);
    /// Which room a request lacks where it is refused.
    enum class Lacking {
        /// Of its own caller's, or of its address's share: nothing gives way to it.
        Own,
        /// Of the budget, all of it.
        Budget,
        /// Of the rest of the budget, beside the part kept for small requests: a large request
        /// may not take that part, and a small one may take no more of it than its address's.
        Rest,
        /// Of the part kept for small requests.
        Kept,
    };
    struct Shortfall {
        Refusal refusal;
        Lacking lacking;
    };
    /// Under `mutex`: why `total` bytes, held by `holder` in place of what it holds, do not fit.
    std::optional<Shortfall> Check(const Holder& holder, std::size_t total) const;
    /// Under `mutex`: the holder of another address that gives way where `holder` lacks room, of
    /// the address that holds the most beyond its present share; none when all hold within it.
    Holder* GivingWay(const Holder& holder, Lacking lacking) const;
    void StopGivingWay(Holder& holder);
    /// What of `bytes`, held by `holder` in place of what it holds, goes into the part kept for
    /// small requests: what does not fit beside the others in the rest.
    std::size_t KeptOf(const Holder& holder, std::size_t bytes) const;
    void Change(Holder& holder, std::size_t bytes);
    void Forget(const std::string& address);

    Limits limits;
    mutable std::mutex mutex;
    std::size_t held = 0;
    /// Of `held`, what is in the part kept for small requests.
    std::size_t kept = 0;
    /// The addresses of `byAddress` that hold something, and those that hold some of that part.
    std::size_t holdingAddresses = 0;
    std::size_t keepingAddresses = 0;
    std::size_t open = 0;
    std::map<std::string, std::size_t, std::less<>> byCaller;
    std::map<std::string, Address, std::less<>> byAddress;
    /// The connections that count as each player's.
    std::map<std::string, std::size_t, std::less<>> connectionsOf;
    /// The accounts that each address has made and that have not yet been made up for by the time
    /// since, at one an `accountInterval`; as of the time beside them.
    struct Made {
        double accounts = 0;
        /// The same at one a day's `accountsPerAddressInADay`-th part.
        double inADay = 0;
        Clock::time_point at;
    };
    /// Under `mutex`: what `made` holds at `now`.
    Made MadeAt(const Made& made, Clock::time_point now) const;
    std::map<std::string, Made, std::less<>> accountsMade;
    static constexpr std::size_t FirstSweep = 1024;
    std::size_t sweepAt = FirstSweep;
    std::uint64_t givingWayCount = 0;
};

}  // namespace vusk::server
