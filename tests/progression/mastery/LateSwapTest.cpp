/*
 * Runs one paid swap through every pairing of nine follow-ups with two delays. Each case first
 * uses up the free swap of slot 2, then swaps that slot again with the reply path set to run late,
 * acts out the follow-up and lets the game run on. The device's challenges, reset times, counters
 * and emeralds are then compared with what the server holds.
 */
#include <gmock/gmock.h>

#include "platform/net/BackendClient.h"
#include "server/backend/BackendAdmin.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/progression/mastery/MasteryGame.h"

// A swap whose request reaches the backend only after the game has given up on it, followed by
// what a player does meanwhile: once the connection is sound, the device holds the rotation that
// the backend holds, and the swap was paid once.

namespace vusk::test {
namespace {

// The order matters: PrintTo uses the value as an index into its names. A new entry also needs a
// case in the switch and a place in the list in Cases.
enum class Then {
    Nothing,
    AnotherSwap,
    KilledInFlight,
    KilledAfterGivingUp,
    Midnight,
    MidnightThenKilled,
    Relogin,
    AwayForMinutes,
    KilledUntilTheNextDay,
};

struct LateSwap {
    Then then;
    double lateSeconds;
};

// GoogleTest finds this by argument type, and PrintToStringParamName turns its output into the
// test name, so it must stay alphanumeric and unique. The cast drops fractions: {Relogin, 40.0}
// gives "Relogin40", and delays of 40.0 and 40.5 would clash.
void PrintTo(const LateSwap& late, std::ostream* out) {
    constexpr const char* names[] = {"Nothing",
                                     "AnotherSwap",
                                     "KilledInFlight",
                                     "KilledAfterGivingUp",
                                     "Midnight",
                                     "MidnightThenKilled",
                                     "Relogin",
                                     "AwayForMinutes",
                                     "KilledUntilTheNextDay"};
    *out << names[static_cast<int>(late.then)] << static_cast<int>(late.lateSeconds);
}

class LateSwapTest : public testing::TestWithParam<LateSwap>, public MasteryGame {
protected:
    // Moves the clock forward to the given distance from the next UTC midnight. At 23:00 with 480
    // seconds, 52 minutes pass and it is 23:52. Less than that distance left in the day would give
    // a negative span.
    void ToBeforeMidnight(double seconds) {
        const DateTime now = clock.UtcNow();
        PassTime(now.Date().AddDays(1) - now - TimeSpan::FromSeconds(seconds));
    }
};

TEST_P(LateSwapTest, LeavesTheDeviceWithTheBackendsRotation) {
    const auto [then, lateSeconds] = GetParam();
    frameSeconds = 0.1;
    BeginWithUnit();
    Grant(CurrencyType::EMeralds, 100);
    if (then == Then::Midnight || then == Then::MidnightThenKilled) ToBeforeMidnight(8 * 60);
    // The first swap of a slot is free; the one under test costs.
    Mastery().Reroll(Slot(2));
    Settle();
    // Read once the free swap has settled, so that the difference at the end comes from the later
    // swaps alone.
    const int emeralds = server->Admin().Balance(PlayerId(), "EM");

    transport.lateSeconds = lateSeconds;
    transport.Break("ChangeChallengeFunction", Fault::ArrivesLate, 1);
    Mastery().Reroll(Slot(2));
    Step(3);
    switch (then) {
    case Then::Nothing: break;
    case Then::AnotherSwap:
        TestWorld::Run(2);
        // Slot 1 has not been swapped yet, so this one is free and the expected price stays 5.
        Mastery().Reroll(Slot(1));
        break;
    case Then::KilledInFlight:
        TestWorld::Run(3);
        Kill();
        Play();
        break;
    case Then::KilledAfterGivingUp:
        TestWorld::Run(BackendClient::TimeoutSeconds + 1);
        Kill();
        Play();
        break;
    case Then::Midnight:
        transport.Break("ChangeChallengeFunction", Fault::Offline, 3);
        TestWorld::Run(5);
        ToBeforeMidnight(5);
        break;
    case Then::MidnightThenKilled:
        transport.Break("ChangeChallengeFunction", Fault::Offline, 3);
        TestWorld::Run(5);
        ToBeforeMidnight(5);
        // Eight seconds from five before midnight puts the kill about three seconds into the new
        // day.
        TestWorld::Run(8);
        Kill();
        Play();
        break;
    case Then::Relogin:
        TestWorld::Run(5);
        server->Admin().ExpireTokens();
        break;
    case Then::AwayForMinutes:
        TestWorld::Run(5);
        StayAway(TimeSpan::FromMinutes(5));
        break;
    case Then::KilledUntilTheNextDay:
        TestWorld::Run(5);
        Kill();
        // The day passes between Kill and Play, so no running game sees it change.
        PassTime(TimeSpan::FromDays(1));
        Play();
        break;
    }
    frameSeconds = 0.2;
    // 210 seconds outlast even the 40-second delay.
    TestWorld::Run(60 + 150);

    for (const MasteryCategory category : {Daily, Weekly}) {
        SCOPED_TRACE(category == Daily ? "daily" : "weekly");
        const MasteryChallengesDTO rotation = BackendRotation(category);
        EXPECT_EQ(Ids(category), rotation.challengeIds);
        EXPECT_EQ(Mastery().GetResetTimeUtc(category), rotation.expirationUtc);
        std::vector<int> counters;
        for (const ChallengeRef& challenge : Mastery().GetChallenges(category))
            counters.push_back(challenge->rerollCounter);
        // Vectors compare element by element, so the order of the slots must agree too.
        EXPECT_EQ(counters, rotation.rerollCounters);
    }
    EXPECT_TRUE(Saved().sentRequests.empty());
    // An unpaid swap would leave the balance unchanged, and one paid twice would take 10.
    EXPECT_EQ(server->Admin().Balance(PlayerId(), "EM"), emeralds - 5) << "carried out once";
    EXPECT_EQ(Balance(CurrencyType::EMeralds), server->Admin().Balance(PlayerId(), "EM"));
}

std::vector<LateSwap> Cases() {
    std::vector<LateSwap> cases;
    for (const Then then : {Then::Nothing, Then::AnotherSwap, Then::KilledInFlight,
                            Then::KilledAfterGivingUp, Then::Midnight, Then::MidnightThenKilled,
                            Then::Relogin, Then::AwayForMinutes, Then::KilledUntilTheNextDay})
        // Before its repeat goes, and after the repeat has been answered.
        for (const double seconds : {BackendClient::TimeoutSeconds + 2, 40.0})
            cases.push_back({then, seconds});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, LateSwapTest, testing::ValuesIn(Cases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vusk::test
