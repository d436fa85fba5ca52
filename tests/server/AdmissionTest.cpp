#include <gmock/gmock.h>

#include <deque>
#include <random>
#include <ranges>

#include "server/Admission.h"

// What one player, one address and the requests without a known ticket may hold, and which
// connections are taken.

namespace vusk::test {
namespace {

using server::Admission;

constexpr std::size_t MB = 1U << 20U;

/// Small enough to be filled in a few steps: an address alone may hold 32 MB, one of two 21 MB,
/// and larger requests all but 8 MB of the whole.
constexpr Admission::Limits Small{.heldBytes = 64 * MB,
                                  .heldBytesPerCaller = 8 * MB,
                                  .connectionsPerAddress = 4,
                                  .connectionsPerCaller = 3,
                                  .connections = 40};

Admission::Holder Of(std::string address, std::string caller = {}) {
    return {.address = std::move(address), .caller = std::move(caller)};
}

int StatusOf(const std::optional<Admission::Refusal>& refusal) {
    return refusal ? static_cast<int>(refusal->status) : 200;
}

TEST(AdmissionTest, EachBoundRefusesWithItsOwnAnswerWhatWouldPassIt) {
    const struct {
        const char* form;
        /// Held before, each by a holder of its own.
        std::vector<std::pair<Admission::Holder, std::size_t>> before;
        Admission::Holder asking;
        std::size_t bytes;
        std::optional<Admission::Refusal> refusal;
    } cases[] = {
        {"a player within every bound", {}, Of("a", "P"), 8 * MB, std::nullopt},
        {"a player past its share",
         {{Of("a", "P"), 5 * MB}},
         Of("a", "P"),
         4 * MB,
         Admission::CallerBusy},
        {"a player past its share from another address",
         {{Of("a", "P"), 5 * MB}},
         Of("b", "P"),
         4 * MB,
         Admission::CallerBusy},
        {"another player beside it", {{Of("a", "P"), 8 * MB}}, Of("a", "Q"), 8 * MB, std::nullopt},
        {"players of one address past half the budget",
         {{Of("a", "P"), 8 * MB},
          {Of("a", "Q"), 8 * MB},
          {Of("a", "R"), 8 * MB},
          {Of("a", "S"), 7 * MB}},
         Of("a", "T"),
         2 * MB,
         Admission::AddressBusy},
        {"players of one address past a third of it, beside another address",
         {{Of("b", "X"), MB}, {Of("a", "P"), 8 * MB}, {Of("a", "Q"), 8 * MB}},
         Of("a", "R"),
         6 * MB,
         Admission::AddressBusy},
        {"a player of another address beside them",
         {{Of("a", "P"), 8 * MB},
          {Of("a", "Q"), 8 * MB},
          {Of("a", "R"), 8 * MB},
          {Of("a", "S"), 8 * MB}},
         Of("b", "T"),
         8 * MB,
         std::nullopt},
        {"the requests without a ticket past their share",
         {{Of("a"), 4 * MB}, {Of("b"), 4 * MB}},
         Of("c"),
         Admission::LargestUnshared + 1,
         Admission::UnknownCallersBusy},
        {"a login while they hold their share",
         {{Of("a"), 4 * MB}, {Of("b"), 4 * MB}},
         Of("c"),
         Admission::LargestUnshared,
         std::nullopt},
        {"a login while its address holds all it may",
         {{Of("a", "P"), 8 * MB},
          {Of("a", "Q"), 8 * MB},
          {Of("a", "R"), 8 * MB},
          {Of("a", "S"), 8 * MB}},
         Of("a"),
         1,
         Admission::AddressBusy},
        {"a large request past what large ones may hold",
         {{Of("a", "P"), 8 * MB},
          {Of("b", "Q"), 8 * MB},
          {Of("c", "R"), 8 * MB},
          {Of("d", "S"), 8 * MB},
          {Of("e", "T"), 8 * MB},
          {Of("f", "U"), 8 * MB},
          {Of("g", "V"), 7 * MB}},
         Of("i", "X"),
         MB + 1,
         Admission::Busy},
        {"a small one beside them",
         {{Of("a", "P"), 8 * MB},
          {Of("b", "Q"), 8 * MB},
          {Of("c", "R"), 8 * MB},
          {Of("d", "S"), 8 * MB},
          {Of("e", "T"), 8 * MB},
          {Of("f", "U"), 8 * MB},
          {Of("g", "V"), 8 * MB}},
         Of("i", "X"),
         Admission::LargestSmall,
         std::nullopt},
    };
    for (const auto& [form, before, asking, bytes, refusal] : cases) {
        Admission admission(Small);
        std::vector<Admission::Holder> holders;
        for (const auto& [holder, held] : before) {
            holders.push_back(holder);
            ASSERT_EQ(StatusOf(admission.TryHold(holders.back(), held)), 200) << form;
        }
        Admission::Holder holder = asking;
        const auto answered = admission.TryHold(holder, bytes);
        EXPECT_EQ(StatusOf(answered), StatusOf(refusal)) << form;
        if (answered && refusal) EXPECT_STREQ(answered->reason, refusal->reason) << form;
        EXPECT_EQ(holder.held, answered ? 0 : bytes) << form;

        // Once the others give back what they hold, it fits.
        for (auto& other : holders) admission.GiveBack(other);
        EXPECT_EQ(StatusOf(admission.TryHold(holder, bytes)), 200) << form << ", alone";
    }
}

TEST(AdmissionTest, AnAnswerPastItsBoundsIsHeldAndRefusesWhatWouldAddToThem) {
    Admission admission(Small);
    Admission::Holder answering = Of("a", "P");
    ASSERT_FALSE(admission.TryHold(answering, MB));
    admission.HoldInstead(answering, 40 * MB);
    EXPECT_EQ(answering.held, 40 * MB);

    const struct {
        const char* form;
        Admission::Holder holder;
        int status;
    } cases[] = {
        {"its player, even without a body", Of("b", "P"), 429},
        {"another player of its address", Of("a", "Q"), 429},
        {"a login from its address", Of("a"), 429},
        {"another player of another address", Of("b", "Q"), 200},
        {"a login from another address", Of("b"), 200},
    };
    for (auto [form, holder, status] : cases) {
        EXPECT_EQ(StatusOf(admission.TryHold(holder, 0)), status) << form;
        admission.GiveBack(holder);
    }
    admission.GiveBack(answering);
    for (auto [form, holder, status] : cases)
        EXPECT_EQ(StatusOf(admission.TryHold(holder, 0)), 200) << form << " once it is taken";
}

TEST(AdmissionTest, LoginsAreTakenHoweverManyLargerRequestsWithoutATicketAreHeld) {
    Admission admission({});
    constexpr std::size_t Large = MB;
    std::vector<Admission::Holder> held;
    // From addresses enough that none is past what one may hold.
    for (int index = 0; index < 40; ++index) {
        held.push_back(Of(fmt::format("10.0.0.{}", index % 8)));
        (void)admission.TryHold(held.back(), Large);
    }
    const auto taken = std::ranges::count_if(held, [](const auto& one) { return one.held > 0; });
    EXPECT_EQ(static_cast<std::size_t>(taken), admission.Bounds().heldBytesPerCaller / Large);

    for (int login = 0; login < 100; ++login) {
        Admission::Holder holder = Of("10.0.1.1");
        EXPECT_EQ(StatusOf(admission.TryHold(holder, 1000)), 200) << login;
        admission.HoldInstead(holder, 2000);  // Its answer.
        admission.GiveBack(holder);
    }
    // A chunked body that grows past a login's counts in whole once it does.
    Admission::Holder growing = Of("10.0.1.1");
    ASSERT_EQ(StatusOf(admission.TryHold(growing, Admission::LargestUnshared)), 200);
    EXPECT_EQ(StatusOf(admission.TryHold(growing, Admission::LargestUnshared + 1)), 429);
}

/// Holds, answers and gives back at random across a few addresses and players, as connections
/// do, half of them with bodies on their way that may give way to others; what only `TryHold`
/// took must stay within every bound, and all must come back.
TEST(AdmissionTest, WhatIsTakenStaysWithinEveryBoundAndAllOfItComesBack) {
    std::size_t gaveWay = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        Admission admission(Small);
        std::vector<Admission::Holder> holders;
        for (int index = 0; index < 40; ++index) {
            const int address = static_cast<int>(random() % 8);
            const int caller = static_cast<int>(random() % 12);
            holders.push_back(
                Of(fmt::format("a{}", address), caller == 0 ? "" : fmt::format("P{}", caller)));
        }
        const auto isReading = [&](const Admission::Holder& holder) {
            return (&holder - holders.data()) % 2 == 0;
        };
        const auto read = [&](Admission::Holder& holder) {
            holder.giveWay = [&] { ++gaveWay; };
            admission.MayGiveWay(holder);
        };
        for (auto& holder : holders)
            if (isReading(holder)) read(holder);
        for (int step = 0; step < 400; ++step) {
            Admission::Holder& holder = holders[random() % holders.size()];
            const std::size_t bytes =
                random() % 4 == 0 ? random() % Admission::LargestSmall : random() % (8 * MB);
            switch (random() % 5) {
            case 0: (void)admission.TryHold(holder, holder.held + bytes); break;
            case 1:
                admission.GiveBack(holder);
                // Its connection has ended, and another comes in its place.
                if (isReading(holder)) {
                    holder = Of(holder.address, holder.caller);
                    read(holder);
                }
                break;
            default: (void)admission.TryHold(holder, bytes); break;
            }
            for (const auto& one : holders)
                if (one.hasGivenWay) ASSERT_EQ(one.held, 0U) << "seed " << seed;
            std::map<std::string, std::size_t> byAddress;
            std::map<std::string, std::size_t> byCaller;
            std::size_t total = 0;
            for (const auto& one : holders) {
                total += one.held;
                byAddress[one.address] += one.held;
                if (!one.caller.empty() || one.held > Admission::LargestUnshared)
                    byCaller[one.caller] += one.held;
            }
            std::size_t large = 0;
            for (const auto& one : holders)
                large += one.held > Admission::LargestSmall ? one.held : 0;
            ASSERT_LE(total, Small.heldBytes) << "seed " << seed;
            ASSERT_LE(large, Small.heldBytes - Small.heldBytes / Admission::KeptForSmallDivisor)
                << "seed " << seed;
            for (const auto& [address, held] : byAddress)
                ASSERT_LE(held, admission.AddressShare(1)) << "seed " << seed << " " << address;
            for (const auto& [caller, held] : byCaller)
                ASSERT_LE(held, Small.heldBytesPerCaller) << "seed " << seed << " " << caller;
        }
        for (auto& holder : holders) admission.GiveBack(holder);
        // All of it is free again: two players' shares on each of two addresses, which is what
        // each may hold beside the other.
        for (int address = 0; address < 2; ++address)
            for (int caller = 0; caller < 2; ++caller) {
                Admission::Holder holder =
                    Of(fmt::format("a{}", address), fmt::format("N{}-{}", address, caller));
                const auto refusal = admission.TryHold(holder, Small.heldBytesPerCaller);
                ASSERT_EQ(StatusOf(refusal), 200)
                    << "seed " << seed << " " << (refusal ? refusal->reason : "");
            }
    }
    EXPECT_GT(gaveWay, 0U) << "some gave way";
}

/// Addresses that each hold as many of the largest saves as they may, one after another, as long
/// as any is taken: what is left is the room for small requests, and beside two or three of them,
/// room for another address's largest save.
TEST(AdmissionTest, NoNumberOfAddressesFillsTheBudgetForTheOthers) {
    const Admission::Limits limits;
    constexpr std::size_t Save = 15 * MB;
    for (const int addresses : {1, 2, 3, 8, 64}) {
        Admission admission(limits);
        std::vector<Admission::Holder> held;
        for (bool isTaken = true; isTaken;) {
            isTaken = false;
            for (int address = 0; address < addresses; ++address) {
                Admission::Holder holder =
                    Of(fmt::format("10.1.0.{}", address), fmt::format("P{}", held.size()));
                if (admission.TryHold(holder, Save)) continue;
                held.push_back(holder);
                isTaken = true;
            }
        }
        SCOPED_TRACE(fmt::format("{} addresses, {} saves held", addresses, held.size()));
        // However many, the others' small calls are taken, a thousand at once.
        std::vector<Admission::Holder> small;
        for (int call = 0; call < 1000; ++call) {
            small.push_back(Of(fmt::format("10.2.{}.{}", call / 200, call % 200),
                               call % 3 == 0 ? "" : fmt::format("S{}", call)));
            ASSERT_EQ(StatusOf(admission.TryHold(small.back(), 16U << 10U)), 200) << call;
        }
        for (auto& holder : small) admission.GiveBack(holder);
        Admission::Holder another = Of("10.3.0.1", "N");
        if (addresses <= 3)
            EXPECT_EQ(StatusOf(admission.TryHold(another, Save)), 200) << "another's save";
        else EXPECT_EQ(StatusOf(admission.TryHold(another, Save)), 503) << "another's save";
    }
}

/// Holders whose bodies are on their way, as a connection's are, that note when they give way.
class Reading {
public:
    explicit Reading(Admission& admission) : admission(admission) {}

    /// One more of `address` that asks for `bytes`; it is kept whether it is taken or not.
    Admission::Holder& Ask(const std::string& address, std::size_t bytes,
                           std::optional<Admission::Refusal>* refusal = nullptr) {
        Admission::Holder& holder = holders.emplace_back(Of(address));
        holder.giveWay = [this, &holder] { gaveWay.push_back(&holder); };
        admission.MayGiveWay(holder);
        const auto answered = admission.TryHold(holder, bytes);
        if (refusal) *refusal = answered;
        return holder;
    }

    std::size_t HeldBy(const std::string& address) const {
        std::size_t held = 0;
        for (const auto& holder : holders) held += holder.address == address ? holder.held : 0;
        return held;
    }

    Admission& admission;
    std::deque<Admission::Holder> holders;
    std::vector<const Admission::Holder*> gaveWay;
};

/// Addresses that each keep as many connections as they may, each holding a small body that
/// trickles in, one address after another or all at once: what is kept for small requests is
/// never filled, and a player of another address logs in, reads and saves. One after another,
/// each newcomer would find less room than the last until the first ones' bodies end: those that
/// hold the most beyond their share give way.
TEST(AdmissionTest, NoNumberOfAddressesFillsThePartKeptForSmallRequests) {
    const Admission::Limits limits;
    for (const bool isOneAfterAnother : {true, false})
        for (const int addresses : {16, 24, 48, 100}) {
            SCOPED_TRACE(fmt::format("{} addresses{}", addresses,
                                     isOneAfterAnother ? ", one after another" : ""));
            Admission admission(limits);
            Reading reading(admission);
            const auto hold = [&](int address) {
                (void)reading.Ask(fmt::format("10.4.0.{}", address), Admission::LargestSmall);
            };
            const auto connections = static_cast<int>(limits.connectionsPerAddress);
            if (isOneAfterAnother) {
                for (int address = 0; address < addresses; ++address)
                    for (int connection = 0; connection < connections; ++connection) hold(address);
            } else {
                for (int connection = 0; connection < connections; ++connection)
                    for (int address = 0; address < addresses; ++address) hold(address);
            }
            // They would hold all of it.
            ASSERT_GE(static_cast<std::size_t>(addresses * connections) * Admission::LargestSmall,
                      limits.heldBytes);
            for (const auto* given : reading.gaveWay) {
                EXPECT_TRUE(given->hasGivenWay);
                EXPECT_EQ(given->held, 0U);
            }
            const std::size_t gaveWay = reading.gaveWay.size();
            for (const auto& [form, caller, bytes] :
                 {std::tuple{"a login", "", std::size_t{400}},
                  std::tuple{"a read", "P", std::size_t{2}},
                  std::tuple{"a small save", "P", std::size_t{16U << 10U}},
                  std::tuple{"a save of a few days", "P", Admission::LargestSmall}}) {
                Admission::Holder holder = Of("10.5.0.1", caller);
                EXPECT_EQ(StatusOf(admission.TryHold(holder, bytes)), 200) << form;
                admission.GiveBack(holder);
            }
            // Each call took the room of one body at most.
            EXPECT_LE(reading.gaveWay.size(), gaveWay + 4);
        }
}

/// A request within its own bounds for which the room that all share is taken: the address that
/// holds the most beyond its present share gives way, and its newest body that is still on its
/// way is refused in its place; but never an address within its share, nor one whose bodies have
/// arrived, nor for a request past its own bounds, nor when what it would free is too little.
TEST(AdmissionTest, TheAddressMostBeyondItsShareGivesWayToAnotherWithinIts) {
    constexpr std::size_t Save = 15 * MB;
    constexpr int AsManyAsItMay = 0;
    const struct {
        const char* form;
        /// Of each address in turn: so many bodies of so many bytes.
        std::vector<std::tuple<int, std::size_t, int>> held;
        /// Whether their bodies have arrived.
        bool haveArrived;
        int asking;
        std::size_t bytes;
        int status;
        std::optional<int> givingWay;
    } cases[] = {
        {"three addresses' largest saves, one after another",
         {{0, Save, AsManyAsItMay}, {1, Save, AsManyAsItMay}, {2, Save, AsManyAsItMay}},
         false,
         3,
         Save,
         200,
         0},
        {"the same, whose bodies have arrived",
         {{0, Save, AsManyAsItMay}, {1, Save, AsManyAsItMay}, {2, Save, AsManyAsItMay}},
         true,
         3,
         Save,
         503,
         std::nullopt},
        {"a small save beside them, in the room that is left",
         {{0, Save, AsManyAsItMay}, {1, Save, AsManyAsItMay}, {2, Save, AsManyAsItMay}},
         false,
         3,
         16U << 10U,
         200,
         std::nullopt},
        {"seven addresses each within a player's share",
         {{0, 16 * MB, 2},
          {1, 16 * MB, 2},
          {2, 16 * MB, 2},
          {3, 16 * MB, 2},
          {4, 16 * MB, 2},
          {5, 16 * MB, 2},
          {6, 16 * MB, 2}},
         false,
         7,
         Save,
         503,
         std::nullopt},
        {"one of them beyond it by less than is needed",
         {{0, 16 * MB, 2},
          {0, 8 * MB, 1},
          {1, 16 * MB, 2},
          {2, 16 * MB, 2},
          {3, 16 * MB, 2},
          {4, 16 * MB, 2},
          {5, 16 * MB, 2},
          {6, 16 * MB, 1},
          {6, 8 * MB, 1}},
         false,
         7,
         16 * MB,
         503,
         std::nullopt},
        {"its own address beyond its share",
         {{0, Save, AsManyAsItMay}, {1, Save, AsManyAsItMay}},
         false,
         0,
         Save,
         429,
         std::nullopt},
    };
    for (const auto& [form, held, haveArrived, asking, bytes, status, givingWay] : cases) {
        SCOPED_TRACE(form);
        Admission admission({});
        std::deque<Admission::Holder> holders;
        std::vector<const Admission::Holder*> gaveWay;
        const auto name = [](int address) { return fmt::format("10.6.0.{}", address); };
        for (const auto& [address, each, count] : held)
            for (int index = 0; count == AsManyAsItMay || index < count; ++index) {
                Admission::Holder& holder =
                    holders.emplace_back(Of(name(address), fmt::format("P{}", holders.size())));
                if (admission.TryHold(holder, each)) {
                    ASSERT_EQ(count, AsManyAsItMay);
                    holders.pop_back();
                    break;
                }
            }
        // Their bodies on their way since.
        for (auto& holder : holders) {
            holder.giveWay = [&] { gaveWay.push_back(&holder); };
            if (!haveArrived) admission.MayGiveWay(holder);
        }
        const auto heldBy = [&](const std::string& address) {
            std::size_t bytes = 0;
            for (const auto& holder : holders) bytes += holder.address == address ? holder.held : 0;
            return bytes;
        };
        std::map<std::string, std::size_t> before;
        for (const auto& [address, each, count] : held)
            before[name(address)] = heldBy(name(address));

        Admission::Holder holder = Of(name(asking), "P");
        EXPECT_EQ(StatusOf(admission.TryHold(holder, bytes)), status);
        if (!givingWay) {
            EXPECT_TRUE(gaveWay.empty());
            // All that they held, they hold still.
            for (const auto& [address, was] : before) EXPECT_EQ(heldBy(address), was) << address;
            continue;
        }
        ASSERT_EQ(gaveWay.size(), 1U);
        const Admission::Holder& given = *gaveWay.front();
        EXPECT_EQ(given.address, name(*givingWay));
        const auto newest =
            std::ranges::find_if(std::ranges::reverse_view(holders),
                                 [&](const auto& one) { return one.address == given.address; });
        EXPECT_EQ(&given, &*newest) << "the newest";
        EXPECT_EQ(given.held, 0U);
        EXPECT_EQ(heldBy(given.address), before[given.address] - Save);
        // It holds nothing more, and is to be refused.
        Admission::Holder& again =
            *std::ranges::find_if(holders, [&](const auto& one) { return &one == &given; });
        EXPECT_EQ(StatusOf(admission.TryHold(again, MB)), 503);
        EXPECT_FALSE(admission.DoneReading(again));
    }
}

/// A large request lacks room in the rest of the budget, which the part kept for small requests
/// cannot give it: what an address beyond its share holds there gives way, and an answer of it
/// that sits in that part, newer though it is, holds on to it.
TEST(AdmissionTest, ALargeRequestIsGivenRoomOnlyByWhatHoldsTheRestOfTheBudget) {
    constexpr std::size_t Save = 16 * MB;
    const Admission::Limits limits;
    Admission admission(limits);
    std::deque<Admission::Holder> holders;
    std::vector<const Admission::Holder*> gaveWay;
    const auto hold = [&](const std::string& address, std::size_t bytes) -> Admission::Holder& {
        Admission::Holder& holder =
            holders.emplace_back(Of(address, fmt::format("P{}", holders.size())));
        holder.giveWay = [&] { gaveWay.push_back(&holder); };
        EXPECT_EQ(StatusOf(admission.TryHold(holder, bytes)), 200) << address;
        admission.MayGiveWay(holder);
        return holder;
    };
    // The first address took much while it was alone; the others fill the rest after it.
    for (int save = 0; save < 5; ++save) (void)hold("10.7.0.0", Save);
    for (int address = 1; address <= 4; ++address)
        for (int save = 0; save < 2; ++save) (void)hold(fmt::format("10.7.0.{}", address), Save);
    (void)hold("10.7.0.5", Save);
    // A small answer of the first, made past the bounds, which finds only the kept part left.
    Admission::Holder& answer = holders.emplace_back(Of("10.7.0.0", "A"));
    answer.giveWay = [&] { gaveWay.push_back(&answer); };
    admission.HoldInstead(answer, Admission::LargestSmall);
    admission.MayGiveWay(answer);
    ASSERT_EQ(answer.kept, Admission::LargestSmall);

    Admission::Holder newcomer = Of("10.7.0.6", "N");
    EXPECT_EQ(StatusOf(admission.TryHold(newcomer, Save)), 200);
    ASSERT_EQ(gaveWay.size(), 1U);
    EXPECT_EQ(gaveWay.front()->address, "10.7.0.0");
    EXPECT_EQ(gaveWay.front()->caller, "P4") << "its newest save";
    EXPECT_FALSE(answer.hasGivenWay);
    EXPECT_EQ(answer.held, Admission::LargestSmall);
}

TEST(AdmissionTest, AnAddressKeepsNoMoreConnectionsThanItMay) {
    Admission admission(Small);
    for (std::size_t index = 0; index < Small.connectionsPerAddress; ++index)
        EXPECT_FALSE(admission.Open("a").isBeyondAddress) << index;
    // One more is taken until its header shows whose it is.
    const Admission::Opening beyond = admission.Open("a");
    EXPECT_TRUE(beyond.isTaken);
    EXPECT_TRUE(beyond.isBeyondAddress);
    admission.Closed("a");
    EXPECT_EQ(admission.OpenFrom("a"), Small.connectionsPerAddress);
    EXPECT_FALSE(admission.Open("b").isBeyondAddress) << "another address";
    admission.Closed("a");
    EXPECT_FALSE(admission.Open("a").isBeyondAddress) << "once one has closed";
}

TEST(AdmissionTest, AtTheLimitOfConnectionsTheAddressThatHoldsTheMostMakesRoom) {
    Admission admission({.connectionsPerAddress = 100, .connections = 10});
    for (int index = 0; index < 7; ++index) ASSERT_TRUE(admission.Open("many").isTaken);
    for (int index = 0; index < 3; ++index) ASSERT_TRUE(admission.Open("few").isTaken);

    const struct {
        const char* form;
        const char* address;
        bool isTaken;
        std::optional<std::string> relieving;
    } cases[] = {
        {"one of the address that holds the most", "many", false, std::nullopt},
        {"one of another address", "few", true, "many"},
        {"one of a new address", "new", true, "many"},
    };
    for (const auto& [form, address, isTaken, relieving] : cases) {
        const Admission::Opening opening = admission.Open(address);
        EXPECT_EQ(opening.isTaken, isTaken) << form;
        EXPECT_EQ(opening.relieving, relieving) << form;
        if (opening.relieving) admission.Closed(*opening.relieving);
    }
    EXPECT_EQ(admission.OpenFrom("many"), 5);
    EXPECT_EQ(admission.OpenFrom("few"), 4);
    EXPECT_EQ(admission.OpenFrom("new"), 1);

    EXPECT_FALSE(admission.Open("few").isTaken) << "as many as the most, with the new one";

    // Once the most are another's, that one makes room.
    for (int index = 0; index < 2; ++index) admission.Closed("many");
    for (int index = 0; index < 2; ++index)
        ASSERT_EQ(admission.Open("few").relieving, std::nullopt);
    EXPECT_FALSE(admission.Open("few").isTaken);
    EXPECT_EQ(admission.Open("many").relieving, "few");
}

TEST(AdmissionTest, AtTheLimitOfConnectionsAnAddressCountsWithItsPlayersConnections) {
    Admission admission(
        {.connectionsPerAddress = 100, .connectionsPerCaller = 4, .connections = 10});
    // Of many accounts, each connection named by a ticket of its own.
    std::vector<Admission::Holder> accounts;
    for (int index = 0; index < 7; ++index) {
        ASSERT_TRUE(admission.Open("accounts").isTaken);
        accounts.push_back(Of("accounts", fmt::format("P{}", index)));
        admission.CountAsCaller(accounts.back());
        ASSERT_TRUE(accounts.back().isCallersConnection);
    }
    for (int index = 0; index < 3; ++index) ASSERT_TRUE(admission.Open("few").isTaken);
    ASSERT_EQ(admission.OpenFrom("accounts"), 0U);

    const Admission::Opening honest = admission.Open("few");
    EXPECT_TRUE(honest.isTaken);
    EXPECT_EQ(honest.relieving, "accounts");
    admission.Closed(accounts.back());
    EXPECT_FALSE(admission.Open("accounts").isTaken) << "its own is closed in its place";

    // Once its players' connections have closed, it no longer counts them.
    for (int index = 0; index < 4; ++index) admission.Closed(accounts[index]);
    for (int index = 0; index < 4; ++index) ASSERT_TRUE(admission.Open("new").isTaken);
    const Admission::Opening fewer = admission.Open("accounts");
    EXPECT_TRUE(fewer.isTaken);
    EXPECT_TRUE(fewer.relieving.has_value());
    EXPECT_NE(fewer.relieving, "accounts");
}

/// That many seconds after `start`.
Admission::Clock::time_point After(Admission::Clock::time_point start, double seconds) {
    return start + std::chrono::duration_cast<Admission::Clock::duration>(
                       std::chrono::duration<double>(seconds));
}

double SecondsOf(Admission::Clock::duration wait) {
    return std::chrono::duration<double>(wait).count();
}

TEST(AdmissionTest, AnAddressMakesItsAccountsAtOnceAndThenOneAnIntervalAndIsToldWhen) {
    constexpr std::size_t Accounts = 3;
    Admission admission(
        {.accountsPerAddress = Accounts, .accountInterval = std::chrono::seconds{60}});
    const auto start = Admission::Clock::now();
    for (std::size_t account = 0; account < Accounts; ++account)
        ASSERT_TRUE(admission.TryMakeAccount("a", start).mayMake) << account;
    const auto refused = admission.TryMakeAccount("a", After(start, 15));
    EXPECT_FALSE(refused.mayMake);
    EXPECT_NEAR(SecondsOf(refused.wait), 45, 0.01);
    EXPECT_TRUE(admission.TryMakeAccount("b", After(start, 15)).mayMake) << "another address";

    // A login that made none gives its room back.
    admission.Forgo("a", After(start, 15));
    EXPECT_TRUE(admission.TryMakeAccount("a", After(start, 16)).mayMake);
    EXPECT_FALSE(admission.TryMakeAccount("a", After(start, 16)).mayMake);
    // Then one an interval, as it is told.
    const auto told = admission.TryMakeAccount("a", After(start, 30));
    ASSERT_FALSE(told.mayMake);
    EXPECT_FALSE(admission.TryMakeAccount("a", After(start, 30) + told.wait / 2).mayMake);
    EXPECT_TRUE(admission.TryMakeAccount("a", After(start, 30) + told.wait).mayMake);
    EXPECT_FALSE(admission.TryMakeAccount("a", After(start, 30) + told.wait).mayMake);
    // After a quiet spell it makes as many at once again, and no more.
    for (std::size_t account = 0; account < Accounts; ++account)
        EXPECT_TRUE(admission.TryMakeAccount("a", After(start, 3600)).mayMake) << account;
    EXPECT_FALSE(admission.TryMakeAccount("a", After(start, 3600)).mayMake);
}

TEST(AdmissionTest, ManyNewPlayersBehindOneAddressAllLogInWithinMinutesButItMakesNoThousands) {
    Admission admission({});
    const auto start = Admission::Clock::now();
    // A school's hundred behind its one address, the first ten a moment apart, each trying again
    // when it is told.
    std::vector<std::optional<double>> tryAt(100);
    for (std::size_t player = 0; player < tryAt.size(); ++player)
        tryAt[player] = 0.1 * static_cast<double>(player % 10);
    std::size_t made = 0;
    double now = 0;
    for (; made < tryAt.size() && now < 3600; now += 0.1)
        for (auto& at : tryAt) {
            if (!at || *at > now + 1e-9) continue;
            const auto turn = admission.TryMakeAccount("school", After(start, now));
            if (turn.mayMake) {
                ++made;
                at.reset();
            } else {
                EXPECT_GT(SecondsOf(turn.wait), 0);
                at = now + SecondsOf(turn.wait);
            }
        }
    EXPECT_EQ(made, tryAt.size());
    EXPECT_LT(now, 600) << "until the last had made its account";
    // One who goes on for the rest of the hour, as often as it likes, makes no thousands, nor in a
    // day, nor in the days after.
    for (; now < 3600; now += 0.1)
        made += admission.TryMakeAccount("school", After(start, now)).mayMake ? 1 : 0;
    EXPECT_LT(made, 1000U);
    const auto inADay = admission.Bounds().accountsPerAddressInADay;
    for (; now < 24 * 3600; now += 1)
        made += admission.TryMakeAccount("school", After(start, now)).mayMake ? 1 : 0;
    EXPECT_LE(made, 2 * inADay + 1) << "in its first day";
    const std::size_t firstDay = made;
    for (; now < 3 * 24 * 3600; now += 1)
        made += admission.TryMakeAccount("school", After(start, now)).mayMake ? 1 : 0;
    EXPECT_LE(made - firstDay, 2 * inADay + 1) << "in the two days after";
    // Told when it may make one more, and it may then.
    (void)admission.TryMakeAccount("school", After(start, now));
    const auto told = admission.TryMakeAccount("school", After(start, now));
    ASSERT_FALSE(told.mayMake);
    EXPECT_TRUE(admission.TryMakeAccount("school", After(start, now) + told.wait).mayMake);
}

TEST(AdmissionTest, ThePlayersBehindOneAddressCountTheirConnectionsEachAsADevice) {
    Admission admission(Small);
    // Each a player's, once its ticket has named it.
    std::vector<Admission::Holder> players;
    for (int player = 0; player < 20; ++player) {
        ASSERT_TRUE(admission.Open("school").isTaken) << player;
        players.push_back(Of("school", fmt::format("P{}", player)));
        admission.CountAsCaller(players.back());
        EXPECT_TRUE(players.back().isCallersConnection);
    }
    EXPECT_EQ(admission.OpenFrom("school"), 0U);
    EXPECT_EQ(admission.OpenOf("P0"), 1U);

    // A player's beyond its own bound stay in the address's count.
    std::vector<Admission::Holder> more;
    for (std::size_t index = 1; index <= Small.connectionsPerCaller; ++index) {
        ASSERT_TRUE(admission.Open("school").isTaken);
        more.push_back(Of("school", "P0"));
        admission.CountAsCaller(more.back());
        EXPECT_EQ(more.back().isCallersConnection, index < Small.connectionsPerCaller) << index;
    }
    EXPECT_EQ(admission.OpenOf("P0"), Small.connectionsPerCaller);
    EXPECT_EQ(admission.OpenFrom("school"), 1U);
    // What no ticket names is bounded by the address, as ever.
    for (std::size_t index = 1; index < Small.connectionsPerAddress; ++index)
        ASSERT_FALSE(admission.Open("school").isBeyondAddress) << index;
    EXPECT_TRUE(admission.Open("school").isBeyondAddress);
    admission.Closed("school");
    admission.Closed(more.back());
    EXPECT_FALSE(admission.Open("school").isBeyondAddress) << "in place of the player's one";
    EXPECT_TRUE(admission.Open("school").isBeyondAddress);
    admission.Closed("school");

    // Closing gives back what each counted in.
    for (const auto& player : players) admission.Closed(player);
    EXPECT_EQ(admission.OpenOf("P1"), 0U);
    EXPECT_EQ(admission.OpenOf("P0"), Small.connectionsPerCaller - 1);
    EXPECT_EQ(admission.OpenFrom("school"), Small.connectionsPerAddress);
}

TEST(AdmissionTest, WithoutALimitOfConnectionsItTakesThatOfTheDescriptors) {
    const Admission admission({});
    EXPECT_GT(admission.Bounds().connections, 0);
    EXPECT_GE(admission.AddressShare(1000), admission.Bounds().heldBytesPerCaller);
}

}  // namespace
}  // namespace vusk::test
