#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QtGlobal>

#include "core/hub/GameController.h"
#include "platform/net/JsonMapping.h"
#include "progression/leagues/HighscoreController.h"
#include "server/backend/BackendAdmin.h"
#include "server/geodata/Dataset.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/play/RandomPlayer.h"
#include "world/buildings/SceneBuilding.h"

namespace vusk::test {
namespace {

/// A number from the environment, or the default without one.
std::uint64_t Setting(const char* name, std::uint64_t otherwise) {
    bool isNumber = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&isNumber);
    return isNumber ? value : otherwise;
}

/// A fire station with an engine, coins for a few purchases, emeralds for a few more, a place in a
/// league and a former streak of the login bonus, in the generated town or on the extract that
/// VUSK_RANDOM_MAP names, as the game's --map plays it.
void StartPlaying(TestWorld& game, std::uint64_t seed) {
    game.seed = seed;
    game.device.identifier = fmt::format("random-player-{}", seed);
    // A phone that draws 25 frames a second.
    game.frameSeconds = 0.04;
    if (const QString file = qEnvironmentVariable("VUSK_RANDOM_MAP"); !file.isEmpty()) {
        const auto map = server::Dataset::Load(file.toStdString());
        ASSERT_TRUE(map) << map.Error();
        game.PlayOn(*map);
    }
    game.Begin();
    if (testing::Test::HasFatalFailure()) return;
    game.AddUnit(game.AddBuilding(BuildingType::Firestation, game.Home()));
    for (const auto& [currency, amount] :
         {std::pair{CurrencyType::Coins, 3000}, {CurrencyType::EMeralds, 400}}) {
        game.server->Admin().GrantCurrency(game.PlayerId(), VUSKCurrencies::GetString(currency),
                                           amount);
        game.Saved().inventory.CollectVirtualCurrency(currency, amount);
    }
    // Coins earned in operations, which put the player into a daily and a weekly league, so that
    // a league ends with its rewards to collect after the next midnight.
    constexpr std::int64_t LeagueCoins = 800;
    game.Saved().highscoreUpdateCoins += LeagueCoins;
    auto& highscores = game.Get<HighscoreController>();
    highscores.SetUncommittedScore(highscores.UncommittedScore() + LeagueCoins);
    // A streak of the former login bonus, whose ticket the first calendar collected offers.
    game.Saved().nextLoginDayBase0 = static_cast<int>(1 + seed % 28);
    game.Hub().Save({}, SaveTarget::LocalOnly);
    game.WaitForMap();
}

void Report(const RandomPlayer& player, std::uint64_t seed) {
    const RandomPlayer::Tally& tally = player.GetTally();
    fmt::print(
        "Random player, seed {}: {} actions, {} taps, {} drags, {} back keys, {} restarts, "
        "{} trips away, {} clock jumps, {} faults, {} sales, {} ways out; {} screens:\n  {}\n",
        seed, tally.actions, tally.taps, tally.drags, tally.backKeys, tally.restarts,
        tally.tripsAway, tally.clockJumps, tally.faults, tally.sales, tally.waysOut,
        tally.screens.size(), fmt::join(tally.screens, "\n  "));
}

// VUSK_RANDOM_SEED, VUSK_RANDOM_ACTIONS and VUSK_RANDOM_MAP choose another run; docs/figures.md
// tells how to make the long one.
TEST(RandomPlayerTest, FindsNoCrashNoWayInNoDebtAndNoLostSave) {
    const std::uint64_t seed = Setting("VUSK_RANDOM_SEED", 1);
    const auto actions = static_cast<int>(Setting("VUSK_RANDOM_ACTIONS", 2500));
    TestWorld game;
    StartPlaying(game, seed);
    if (testing::Test::HasFatalFailure()) return;
    RandomPlayer player(game, seed);
    const QString map = qEnvironmentVariable("VUSK_RANDOM_MAP");
    player.SetHowToRepeat(
        fmt::format("VUSK_RANDOM_SEED={} VUSK_RANDOM_ACTIONS={}{} build/vusk-tests "
                    "--gtest_filter='RandomPlayerTest.FindsNo*'",
                    seed, actions, map.isEmpty() ? "" : " VUSK_RANDOM_MAP=" + map.toStdString()));
    player.Play(actions);
    Report(player, seed);
    EXPECT_EQ(player.GetTally().actions, actions);
    EXPECT_GT(player.GetTally().screens.size(), 15U) << "It saw too little of the game.";
    game.Kill();
}

TEST(RandomPlayerTest, TheSameSeedPlaysTheSameRun) {
    const auto play = [](std::uint64_t seed) {
        TestWorld game;
        StartPlaying(game, seed);
        if (testing::Test::HasFatalFailure()) return std::string();
        RandomPlayer player(game, seed);
        player.Play(300);
        // The server names its players at random, and a device its lines of saves after itself.
        game.Saved().playerId.clear();
        game.Saved().saveLine.clear();
        game.Saved().grownFromLine.clear();
        game.Saved().saveLineDevice.clear();
        std::string result = fmt::format("{} {}", player.Digest(), ToJsonText(game.Saved()));
        game.Kill();
        return result;
    };
    const std::string first = play(3);
    EXPECT_EQ(play(3), first);
}

}  // namespace
}  // namespace vusk::test
