/*
 * Lets a scripted player play whole worlds for minutes or hours of game time and then judges the
 * outcome by its diary, the save game and the backend. Each test builds its own TestWorld, sets
 * seed or faults before play begins, and reads the results afterwards. Three of the four tests end
 * by waiting until rewards and spends have drained, because only then must the device's balances
 * equal the backend's.
 */
#include <gmock/gmock.h>

#include "platform/net/JsonMapping.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "tests/play/TestPlayer.h"

namespace vusk::test {
namespace {

// Waits for pending rewards and sent spends to be gone and for queued spends to be zero. A
// currency may keep its entry in the queue with an amount of 0, so the amounts are tested and not
// the map's emptiness.
void ExpectBalancesToMatchTheBackend(TestWorld& game) {
    const auto isSettled = [&] {
        const SaveGame& saved = game.Saved();
        return saved.pendingRewards.empty() && saved.sentSubtractCurrencies.empty() &&
               std::ranges::all_of(saved.pendingSubtractCurrencies,
                                   [](const auto& spend) { return spend.second == 0; });
    };
    // A failed wait leaves only this function, before balances still in motion are compared.
    ASSERT_TRUE(game.RunUntil(isSettled, 300));
    game.Run(1);
    for (const char* code : {"CO", "EM", "T1", "T2", "T3", "T4"})
        EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(code),
                  (*game.server)->Admin().Balance(game.PlayerId(), code))
            << code;
}

TEST(LongPlayTest, ThreeHoursHoldAllThatTheWorldOffers) {
    TestWorld game;
    TestPlayer player(game);
    const TestPlayer::Diary& diary = player.GetDiary();
    for (int hour = 1; hour <= 3; ++hour) {
        player.Play(TimeSpan::FromHours(1));
        fmt::print(
            "After {} h: {} operations, {} coins earned, {} purchases, {} buildings, {} units\n",
            hour, diary.operationsCollected, diary.coinsEarned, diary.purchaseTimes.size(),
            game.Saved().buildings.size(), game.Saved().units.size());
    }

    EXPECT_TRUE(diary.metPriorityOperation);
    EXPECT_TRUE(diary.metHotspot);
    EXPECT_TRUE(diary.metTruck);
    EXPECT_GT(diary.gifts, 0);
    EXPECT_GT(diary.buildingUpgrades, 0);
    EXPECT_GT(diary.unitUpgrades, 0);
    EXPECT_GE(game.Saved().buildings.size(), 3U);
    // With no purchase at all, at(0) throws, which fails the test too.
    EXPECT_LT(diary.purchaseTimes.at(0), 10 * 60) << "The first purchase comes within minutes.";
    EXPECT_LT(diary.longestWaitForAnOperation, 5 * 60) << "Spawning never stalls.";
    EXPECT_LT(diary.longestUnitState, 10 * 60) << "No unit sticks.";
    ExpectBalancesToMatchTheBackend(game);
}

TEST(LongPlayTest, TheSameSeedGivesTheSameSaveGame) {
    const auto play = [](std::uint64_t seed) {
        TestWorld game;
        // The seed must be in place before the player is made and play begins.
        game.seed = seed;
        TestPlayer(game).Play(TimeSpan::FromMinutes(30));
        // The server names its players at random, and a device its lines of saves after itself.
        game.Saved().playerId.clear();
        game.Saved().saveLine.clear();
        game.Saved().grownFromLine.clear();
        game.Saved().saveLineDevice.clear();
        return ToJsonText(game.Saved());
    };
    const std::string first = play(7);
    // Seed 8 below guards against a comparison that would hold for any seed.
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST(LongPlayTest, TheGameStaysPlayableWithRoutingDown) {
    TestWorld game;
    game.transport.Break("/osrm/", Fault::Offline);
    TestPlayer player(game);
    player.Play(TimeSpan::FromMinutes(20));
    EXPECT_GE(player.GetDiary().operationsCollected, 8);
    ExpectBalancesToMatchTheBackend(game);
}

TEST(LongPlayTest, PlayGoesOnAfterANightAway) {
    TestWorld game;
    TestPlayer player(game);
    player.Play(TimeSpan::FromMinutes(15));
    // Taken before the restart, so that the last check counts only what the second quarter of an
    // hour adds.
    const int before = player.GetDiary().operationsCollected;

    game.Restart(TimeSpan::FromHours(8));
    game.Run(30);
    EXPECT_GE(game.Saved().operations.size(), 3U) << "Operations wait for one who returns.";
    player.Play(TimeSpan::FromMinutes(15));
    EXPECT_GE(player.GetDiary().operationsCollected, before + 8);
    ExpectBalancesToMatchTheBackend(game);
}

}  // namespace
}  // namespace vusk::test
