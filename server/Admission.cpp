#include "server/Admission.h"

#include <sys/resource.h>

#include <algorithm>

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
    return limit > 2 * KeptForFiles ? limit - KeptForFiles : limit / 2;
}

}  // namespace

Admission::Admission(Limits bounds) : limits(bounds) {
    limits.heldBytesPerCaller = std::min(limits.heldBytes, limits.heldBytesPerCaller);
    limits.connectionsPerAddress = std::max<std::size_t>(1, limits.connectionsPerAddress);
    if (limits.connections == 0) limits.connections = ConnectionsWithinDescriptors();
}

Admission::Opening Admission::Open(const std::string& address) {
    const std::scoped_lock lock(mutex);
    Address& own = byAddress[address];
    if (own.connections >= limits.connectionsPerAddress) {
        Forget(address);
        return {};
    }
    Opening opening{.isTaken = true};
    if (open >= limits.connections) {
        // The new one counts with its own address's, which gives way when it holds as many.
        const auto most = std::ranges::max_element(byAddress, {}, [&](const auto& entry) {
            const bool isOwn = entry.first == address;
            return std::pair(entry.second.connections + (isOwn ? 1 : 0), isOwn);
        });
        if (most->first == address) {
            Forget(address);
            return {};
        }
        opening.relieving = most->first;
    }
    ++own.connections;
    ++open;
    return opening;
}

void Admission::Closed(const std::string& address) {
    const std::scoped_lock lock(mutex);
    const auto found = byAddress.find(address);
    if (found == byAddress.end() || found->second.connections == 0) return;
    --found->second.connections;
    --open;
    Forget(address);
}

std::size_t Admission::OpenFrom(const std::string& address) const {
    const std::scoped_lock lock(mutex);
    const auto found = byAddress.find(address);
    return found == byAddress.end() ? 0 : found->second.connections;
}

std::optional<Admission::Clock::time_point> Admission::TryMakeAccount(const std::string& address,
                                                                      Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    // Now and then, the addresses that made none of late are no longer kept.
    if (accountsMade.size() >= sweepAt) {
        std::erase_if(accountsMade, [&](const auto& entry) {
            return entry.second.back() <= now - AccountsWindow;
        });
        sweepAt = std::max(FirstSweep, 2 * accountsMade.size());
    }
    auto& made = accountsMade[address];
    while (!made.empty() && made.front() <= now - AccountsWindow) made.pop_front();
    if (made.size() >= limits.accountsPerAddress) return std::nullopt;
    // Kept in order, though the calls of one address may end in any order.
    made.insert(std::ranges::upper_bound(made, now), now);
    return now;
}

void Admission::Forgo(const std::string& address, Clock::time_point madeAt) {
    const std::scoped_lock lock(mutex);
    const auto found = accountsMade.find(address);
    if (found == accountsMade.end()) return;
    auto& made = found->second;
    if (const auto at = std::ranges::find(made, madeAt); at != made.end()) made.erase(at);
    if (made.empty()) accountsMade.erase(found);
}

std::size_t Admission::Shared(const Holder& holder, std::size_t bytes) {
    return holder.caller.empty() && bytes <= LargestUnshared ? 0 : bytes;
}

std::size_t Admission::AddressShare(std::size_t holding) const {
    return std::max(limits.heldBytesPerCaller,
                    limits.heldBytes / (std::max<std::size_t>(holding, 1) + 1));
}

std::optional<Admission::Refusal> Admission::TryHold(Holder& holder, std::size_t bytes) {
    const std::size_t more = bytes <= holder.held ? 0 : bytes - holder.held;
    const std::size_t total = holder.held + more;
    const std::scoped_lock lock(mutex);
    if (held + more > limits.heldBytes) return Busy;
    // What larger requests hold leaves small ones the part that is kept for them.
    const std::size_t largeMore = Large(total) - Large(holder.held);
    if (largeMore > 0 &&
        heldLarge + largeMore > limits.heldBytes - limits.heldBytes / KeptForSmallDivisor)
        return Busy;
    const auto address = byAddress.find(holder.address);
    const std::size_t addressHeld = address == byAddress.end() ? 0 : address->second.held;
    if (addressHeld + more > AddressShare(holdingAddresses + (addressHeld == 0 ? 1 : 0)))
        return AddressBusy;
    // A known caller's share bounds even a request without a body, while its answers are untaken.
    if (!holder.caller.empty() || Shared(holder, total) > 0) {
        const auto share = byCaller.find(holder.caller);
        const std::size_t shared = share == byCaller.end() ? 0 : share->second;
        if (shared + Shared(holder, total) - Shared(holder, holder.held) >
            limits.heldBytesPerCaller)
            return holder.caller.empty() ? UnknownCallersBusy : CallerBusy;
    }
    Change(holder, total);
    return std::nullopt;
}

void Admission::HoldInstead(Holder& holder, std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    Change(holder, bytes);
}

void Admission::GiveBack(Holder& holder) {
    const std::scoped_lock lock(mutex);
    Change(holder, 0);
}

std::size_t Admission::Large(std::size_t bytes) {
    return bytes > LargestSmall ? bytes : 0;
}

/// Under `mutex`: lets the holder hold `bytes` in place of what it held.
void Admission::Change(Holder& holder, std::size_t bytes) {
    const std::size_t before = holder.held;
    held = held - before + bytes;
    heldLarge = heldLarge - Large(before) + Large(bytes);
    Address& address = byAddress[holder.address];
    if (address.held == 0 && bytes > before) ++holdingAddresses;
    address.held = address.held - before + bytes;
    if (address.held == 0 && before > bytes) --holdingAddresses;
    std::size_t& share = byCaller[holder.caller];
    share = share - Shared(holder, before) + Shared(holder, bytes);
    if (share == 0) byCaller.erase(holder.caller);
    holder.held = bytes;
    Forget(holder.address);
}

/// Under `mutex`: an address that holds nothing is no longer kept.
void Admission::Forget(const std::string& address) {
    const auto found = byAddress.find(address);
    if (found != byAddress.end() && found->second.connections == 0 && found->second.held == 0)
        byAddress.erase(found);
}

}  // namespace vusk::server
