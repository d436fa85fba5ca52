/*
 * Keeps count of the connections, memory and new accounts that a server admits, by address, by
 * caller and in total, under one mutex. Open counts a connection, CountAsCaller may move it from
 * its address to its player, and Closed takes it off. For memory, TryHold checks a request against
 * the shared room and its own shares, takes room from addresses beyond theirs if it must, and
 * records the outcome through Change, as HoldInstead and GiveBack do. An address's entry lives
 * until it has no connection, no bytes and no holder that may give way.
 */
#include "server/Admission.h"

#include <sys/resource.h>

#include <algorithm>
#include <ranges>
#include <vector>

namespace vusk::server {
namespace {

/// What the process's limit of descriptors leaves for connections: the database, the map and the
/// logs keep some open, and the threads' own take a few.
std::size_t ConnectionsWithinDescriptors() {
    constexpr std::size_t KeptForFiles = 128;
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY)
        return std::size_t{1} << 20U;
    const auto limit = static_cast<std::size_t>(descriptors.rlim_cur);
    // A limit of 1024 leaves 896. From 256 down half is left, 100 of 200, as taking 128 off a
    // small limit could leave nothing or wrap around.
    return limit > 2 * KeptForFiles ? limit - KeptForFiles : limit / 2;
}

}  // namespace

Admission::Admission(Limits bounds) : limits(bounds) {
    limits.heldBytesPerCaller = std::min(limits.heldBytes, limits.heldBytesPerCaller);
    limits.connectionsPerAddress = std::max<std::size_t>(1, limits.connectionsPerAddress);
    // MadeAt divides by this interval and by the day's count, so neither may be zero.
    limits.accountInterval = std::max(limits.accountInterval, std::chrono::seconds{1});
    limits.accountsPerAddressInADay = std::max<std::size_t>(1, limits.accountsPerAddressInADay);
    if (limits.connections == 0) limits.connections = ConnectionsWithinDescriptors();
}

Admission::Opening Admission::Open(const std::string& address) {
    const std::scoped_lock lock(mutex);
    Address& own = byAddress[address];
    // Its players may be many, and their headers on their way.
    Opening opening{.isTaken = true,
                    .isBeyondAddress = own.connections >= limits.connectionsPerAddress};
    if (open >= limits.connections) {
        // The new one counts with its own address's, which gives way when it holds as many.
        const auto most = std::ranges::max_element(byAddress, {}, [&](const auto& entry) {
            // On a tie the own address is the one found: with 2 connections of another and 1 of
            // its own, the new one makes 2 as well, and is turned away.
            const bool isOwn = entry.first == address;
            return std::pair(entry.second.all + (isOwn ? 1 : 0), isOwn);
        });
        if (most->first == address) {
            Forget(address);
            return {};
        }
        opening.relieving = most->first;
    }
    // At the limit, the new connection is counted before the relieved one closes, so `open` stands
    // above the limit until then.
    ++own.connections;
    ++own.all;
    ++open;
    return opening;
}

// Moves one connection from the address's count to the player's; the address's `all` and the total
// stay, since it is still open. An unknown caller, a connection moved already or a player at its
// bound changes nothing.
void Admission::CountAsCaller(Holder& holder) {
    const std::scoped_lock lock(mutex);
    const auto address = byAddress.find(holder.address);
    if (holder.caller.empty() || holder.isCallersConnection || address == byAddress.end() ||
        address->second.connections == 0)
        return;
    std::size_t& callers = connectionsOf[holder.caller];
    if (callers >= limits.connectionsPerCaller) return;
    ++callers;
    --address->second.connections;
    holder.isCallersConnection = true;
    Forget(holder.address);
}

void Admission::Closed(const Holder& holder) {
    // Passed on before the lock is taken, as the other overload locks the same mutex, which is not
    // recursive.
    if (!holder.isCallersConnection) return Closed(holder.address);
    const std::scoped_lock lock(mutex);
    const auto found = connectionsOf.find(holder.caller);
    if (found == connectionsOf.end() || found->second == 0) return;
    if (--found->second == 0) connectionsOf.erase(found);
    --open;
    // CountAsCaller took this connection out of `connections` already, so only `all` goes down.
    const auto address = byAddress.find(holder.address);
    if (address == byAddress.end() || address->second.all == 0) return;
    --address->second.all;
    Forget(holder.address);
}

void Admission::Closed(const std::string& address) {
    const std::scoped_lock lock(mutex);
    const auto found = byAddress.find(address);
    if (found == byAddress.end() || found->second.connections == 0) return;
    --found->second.connections;
    --found->second.all;
    --open;
    Forget(address);
}

std::size_t Admission::OpenFrom(const std::string& address) const {
    const std::scoped_lock lock(mutex);
    const auto found = byAddress.find(address);
    return found == byAddress.end() ? 0 : found->second.connections;
}

std::size_t Admission::OpenOf(const std::string& caller) const {
    const std::scoped_lock lock(mutex);
    const auto found = connectionsOf.find(caller);
    return found == connectionsOf.end() ? 0 : found->second;
}

// Lets both counts run down with time and stores nothing itself. With the default limits, 20
// accounts made at once count as 10 after 50 seconds, while the day's count, losing one every 288
// seconds, is still about 19.8. A `now` before the stored time counts as no time passed.
Admission::Made Admission::MadeAt(const Made& made, Clock::time_point now) const {
    const std::chrono::duration<double> since = now <= made.at ? Clock::duration{} : now - made.at;
    const std::chrono::duration<double> dayInterval =
        std::chrono::hours{24} / static_cast<double>(limits.accountsPerAddressInADay);
    return {.accounts = std::max(0.0, made.accounts - since / limits.accountInterval),
            .inADay = std::max(0.0, made.inADay - since / dayInterval),
            .at = std::max(now, made.at)};
}

Admission::AccountTurn Admission::TryMakeAccount(const std::string& address,
                                                 Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    // Now and then, the addresses whose accounts the time since has made up for are no longer
    // kept.
    if (accountsMade.size() >= sweepAt) {
        std::erase_if(accountsMade, [&](const auto& entry) {
            const Made made = MadeAt(entry.second, now);
            return made.accounts == 0 && made.inADay == 0;
        });
        // Doubling what is left spreads the cost of the sweeps: with 700 left the next comes at
        // 1400 entries, with 100 left at 1024.
        sweepAt = std::max(FirstSweep, 2 * accountsMade.size());
    }
    Made& made = accountsMade[address];
    made = MadeAt(made, now);
    // Within what the sums of the intervals may be off by.
    constexpr double Slack = 1e-9;
    const auto most = static_cast<double>(limits.accountsPerAddress);
    const auto mostInADay = static_cast<double>(limits.accountsPerAddressInADay);
    if (made.accounts + 1 > most + Slack || made.inADay + 1 > mostInADay + Slack) {
        // The longer wait counts. By default, 2 seconds after 20 accounts the count is 19.6, so
        // 0.6 must still run down, which takes 3 seconds. A refused login adds nothing to either
        // count.
        const std::chrono::duration<double> wait =
            std::max(std::max(0.0, made.accounts + 1 - most) *
                         std::chrono::duration<double>(limits.accountInterval),
                     std::max(0.0, made.inADay + 1 - mostInADay) *
                         std::chrono::duration<double>(std::chrono::hours{24} / mostInADay));
        return {.wait = std::chrono::duration_cast<Clock::duration>(wait)};
    }
    made.accounts += 1;
    made.inADay += 1;
    return {.mayMake = true};
}

void Admission::Forgo(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    const auto found = accountsMade.find(address);
    if (found == accountsMade.end()) return;
    Made& made = found->second;
    made = MadeAt(made, now);
    // Time may have made up for part of the account already; stopping at zero keeps the rest from
    // becoming credit.
    made.accounts = std::max(0.0, made.accounts - 1);
    made.inADay = std::max(0.0, made.inADay - 1);
    if (made.accounts == 0 && made.inADay == 0) accountsMade.erase(found);
}

// Past the bound the whole size counts, not just the excess: without a known caller 64 KiB count
// as 0, but 65 KiB as 65. Check and Change therefore subtract two results rather than pass in a
// difference.
std::size_t Admission::Shared(const Holder& holder, std::size_t bytes) {
    return holder.caller.empty() && bytes <= LargestUnshared ? 0 : bytes;
}

// With the default limits, one address may hold 128 MiB, three may hold 64 MiB each, and from
// seven on each has the floor of 32 MiB.
std::size_t Admission::AddressShare(std::size_t holding) const {
    return std::max(limits.heldBytesPerCaller,
                    limits.heldBytes / (std::max<std::size_t>(holding, 1) + 1));
}

// By default 32 MiB are kept: three addresses may take 8 MiB each and 24 MiB together, which
// leaves 8 MiB for a fourth.
Admission::Kept Admission::KeptShare(std::size_t holding) const {
    const std::size_t keptBytes = limits.heldBytes / KeptForSmallDivisor;
    const std::size_t parts = std::max<std::size_t>(holding, 1) + 1;
    return {.perAddress = keptBytes / parts, .all = keptBytes - keptBytes / parts};
}

std::optional<Admission::Shortfall> Admission::Check(const Holder& holder,
                                                     std::size_t total) const {
    // Needs a `total` no less than what is held, or it wraps around; TryHold sees to that.
    const std::size_t more = total - holder.held;
    // What does not fit beside the others goes into the part kept for small requests, which
    // larger ones may not take: where they fit in the rest, they fit in all of it.
    const std::size_t keptAfter = KeptOf(holder, total);
    if (keptAfter > 0 && total > LargestSmall) return Shortfall{Busy, Lacking::Rest};
    if (held + more > limits.heldBytes) return Shortfall{Busy, Lacking::Budget};
    const auto address = byAddress.find(holder.address);
    const Address none;
    const Address& own = address == byAddress.end() ? none : address->second;
    if (keptAfter > holder.kept) {
        // An address that keeps nothing yet is counted as if it did, so it is measured by the
        // share it would have once let in.
        const Kept share = KeptShare(keepingAddresses + (own.kept == 0 ? 1 : 0));
        if (kept - holder.kept + keptAfter > share.all) return Shortfall{Busy, Lacking::Kept};
        // Its own part of it is taken: only room in the rest would let it in.
        if (own.kept - holder.kept + keptAfter > share.perAddress)
            return Shortfall{AddressBusy, Lacking::Rest};
    }
    if (own.held + more > AddressShare(holdingAddresses + (own.held == 0 ? 1 : 0)))
        return Shortfall{AddressBusy, Lacking::Own};
    // A known caller's share bounds even a request without a body, while its answers are untaken.
    if (!holder.caller.empty() || Shared(holder, total) > 0) {
        const auto share = byCaller.find(holder.caller);
        const std::size_t shared = share == byCaller.end() ? 0 : share->second;
        if (shared + Shared(holder, total) - Shared(holder, holder.held) >
            limits.heldBytesPerCaller)
            return Shortfall{holder.caller.empty() ? UnknownCallersBusy : CallerBusy, Lacking::Own};
    }
    return std::nullopt;
}

Admission::Holder* Admission::GivingWay(const Holder& holder, Lacking lacking) const {
    const auto address = byAddress.find(holder.address);
    const Address none;
    const Address& own = address == byAddress.end() ? none : address->second;
    // Of the address most beyond `share` by `measure`, its newest holder that would free some of
    // what is lacking, by `frees`.
    const auto mostBeyond = [&](std::size_t share, auto measure, auto frees) -> Holder* {
        Holder* found = nullptr;
        std::size_t most = 0;
        for (const auto& [name, other] : byAddress) {
            // Each find raises the bar, so a later address must be further beyond the share to
            // replace it. One with nothing to free leaves the bar alone.
            if (name == holder.address || measure(other) <= share + most) continue;
            for (const auto& entry : std::ranges::reverse_view(other.givingWay))
                if (frees(*entry.second) > 0) {
                    found = entry.second;
                    most = measure(other) - share;
                    break;
                }
        }
        return found;
    };
    const auto ofKept = [](const auto& one) { return one.kept; };
    const auto ofAll = [](const auto& one) { return one.held; };
    if (lacking == Lacking::Kept) {
        const std::size_t share = KeptShare(keepingAddresses + (own.kept == 0 ? 1 : 0)).perAddress;
        if (Holder* found = mostBeyond(share, ofKept, ofKept)) return found;
    }
    // Room in the rest serves a small request as well; what is lacking there, only a holder of
    // some of the rest frees.
    const std::size_t share = AddressShare(holdingAddresses + (own.held == 0 ? 1 : 0));
    if (lacking == Lacking::Rest)
        return mostBeyond(share, ofAll, [](const Holder& one) { return one.held - one.kept; });
    return mostBeyond(share, ofAll, ofAll);
}

// Tries first and tells later: each giver is set to zero bytes and the request checked again.
// Givers stay in their addresses' lists meanwhile, so this can be undone, and one at zero frees
// nothing and is not chosen twice, so the loop ends.
std::optional<Admission::Refusal> Admission::TryHold(Holder& holder, std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    if (holder.hasGivenWay) return GaveWay;
    const std::size_t total = std::max(bytes, holder.held);
    const auto first = Check(holder, total);
    std::vector<std::pair<Holder*, std::size_t>> given;
    // Nothing gives way to a request past its own bounds, which would be refused in any case.
    for (auto shortfall = first; shortfall;) {
        Holder* giving =
            shortfall->lacking == Lacking::Own ? nullptr : GivingWay(holder, shortfall->lacking);
        if (giving == nullptr) {
            // Check tests the shared room first, so a request may prove to be past its own share
            // only after others were emptied. They get their bytes back, while Change works out
            // their kept part anew.
            for (const auto& [undone, itsHeld] : std::ranges::reverse_view(given))
                Change(*undone, itsHeld);
            return first->refusal;
        }
        given.emplace_back(giving, giving->held);
        Change(*giving, 0);
        shortfall = Check(holder, total);
    }
    for (const auto& [giving, itsHeld] : given) {
        giving->hasGivenWay = true;
        StopGivingWay(*giving);
        // Runs under the mutex, so it must not call a method here that locks it.
        if (giving->giveWay) giving->giveWay();
    }
    Change(holder, total);
    return std::nullopt;
}

void Admission::MayGiveWay(Holder& holder) {
    const std::scoped_lock lock(mutex);
    if (holder.mayGiveWayAs != 0 || holder.hasGivenWay) return;
    // Counting starts at 1, as 0 marks a holder that is in no list.
    holder.mayGiveWayAs = ++givingWayCount;
    byAddress[holder.address].givingWay.emplace(holder.mayGiveWayAs, &holder);
}

bool Admission::DoneReading(Holder& holder) {
    const std::scoped_lock lock(mutex);
    StopGivingWay(holder);
    // TryHold sets the flag under the same lock, so either the reading ends first and the holder
    // can no longer be chosen, or this answers false.
    return !holder.hasGivenWay;
}

bool Admission::HasGivenWay(const Holder& holder) const {
    const std::scoped_lock lock(mutex);
    return holder.hasGivenWay;
}

/// Under `mutex`.
void Admission::StopGivingWay(Holder& holder) {
    if (holder.mayGiveWayAs == 0) return;
    const auto address = byAddress.find(holder.address);
    if (address != byAddress.end()) address->second.givingWay.erase(holder.mayGiveWayAs);
    holder.mayGiveWayAs = 0;
    Forget(holder.address);
}

void Admission::HoldInstead(Holder& holder, std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    Change(holder, bytes);
}

void Admission::GiveBack(Holder& holder) {
    const std::scoped_lock lock(mutex);
    // `hasGivenWay` stays set, so TryHold goes on refusing a holder that gave way.
    Change(holder, 0);
    StopGivingWay(holder);
}

// Leaves out what the holder has now, since `bytes` replaces it. By default the rest is 224 MiB:
// with all but 16 KiB of it taken by others, 40 KiB put 16 KiB there and 24 KiB into the kept
// part.
std::size_t Admission::KeptOf(const Holder& holder, std::size_t bytes) const {
    const std::size_t rest = limits.heldBytes - limits.heldBytes / KeptForSmallDivisor;
    const std::size_t othersInRest = (held - kept) - (holder.held - holder.kept);
    const std::size_t fits = othersInRest >= rest ? 0 : rest - othersInRest;
    return bytes <= fits ? 0 : bytes - fits;
}

/// Under `mutex`: lets the holder hold `bytes` in place of what it held.
void Admission::Change(Holder& holder, std::size_t bytes) {
    const std::size_t before = holder.held;
    const std::size_t keptBefore = holder.kept;
    // Worked out while the totals still include the holder's old bytes, which KeptOf takes off
    // itself.
    const std::size_t keptAfter = KeptOf(holder, bytes);
    held = held - before + bytes;
    kept = kept - keptBefore + keptAfter;
    Address& address = byAddress[holder.address];
    // The number of addresses changes only as one goes from nothing to something or back, so the
    // first test comes before the sum is changed and the second after it.
    if (address.held == 0 && bytes > before) ++holdingAddresses;
    address.held = address.held - before + bytes;
    if (address.held == 0 && before > bytes) --holdingAddresses;
    if (address.kept == 0 && keptAfter > keptBefore) ++keepingAddresses;
    address.kept = address.kept - keptBefore + keptAfter;
    if (address.kept == 0 && keptBefore > keptAfter) --keepingAddresses;
    std::size_t& share = byCaller[holder.caller];
    share = share - Shared(holder, before) + Shared(holder, bytes);
    if (share == 0) byCaller.erase(holder.caller);
    holder.held = bytes;
    holder.kept = keptAfter;
    // Comes last, as it may erase the entry that `address` refers to.
    Forget(holder.address);
}

/// Under `mutex`: an address that holds nothing is no longer kept.
void Admission::Forget(const std::string& address) {
    const auto found = byAddress.find(address);
    // Goes by `all`, not `connections`: an address whose connections all count as their players'
    // still needs its entry for the ranking in Open.
    if (found != byAddress.end() && found->second.all == 0 && found->second.held == 0 &&
        found->second.givingWay.empty())
        byAddress.erase(found);
}

}  // namespace vusk::server
