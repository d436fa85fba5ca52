/*
 * Crosses a table of troubles with a login, a load, a reward with and without a restart, and a
 * spend. The tests arm a trouble through Strike just before the action that it should hit, let
 * game time pass, call Mend, and then compare the saved game with the backend's own numbers.
 * Strike works on the transport, the backend or the device's clock. Mend takes back the ban and
 * the clock, while a network fault is armed for a single request and needs no undoing.
 */
#include <gmock/gmock.h>

#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "screens/gates/GatePopups.h"
#include "screens/gates/PopupBanned.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/TestGame.h"

// One table of what can go wrong, against each thing that the game needs of its backend.

namespace vusk::test {
namespace {

enum class Gate { None, ConnectionError, Banned, WrongClock };

// A row sets just what differs from a healthy game. ExpiredToken keeps both fault and gate at
// None, so the login test expects no popup and a valid session for it.
struct Trouble {
    const char* name;
    Fault fault = Fault::None;
    bool expiresTokens = false;
    bool bans = false;
    bool skewsClock = false;
    /// What a login ends in.
    Gate gate = Gate::None;
};

// GoogleTest finds this through the argument's namespace, and PrintToStringParamName builds the
// test names from it. Names in the table must therefore be unique and hold only letters, digits
// and underscores.
void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

const Trouble Troubles[] = {
    {.name = "Offline", .fault = Fault::Offline, .gate = Gate::ConnectionError},
    {.name = "NoAnswer", .fault = Fault::NoAnswer, .gate = Gate::ConnectionError},
    {.name = "AnswerLost", .fault = Fault::AnswerLost, .gate = Gate::ConnectionError},
    {.name = "ServerError", .fault = Fault::ServerError, .gate = Gate::ConnectionError},
    {.name = "Garbage", .fault = Fault::Garbage, .gate = Gate::ConnectionError},
    {.name = "RefusedForNow", .fault = Fault::RefusedForNow, .gate = Gate::ConnectionError},
    {.name = "ExpiredToken", .expiresTokens = true},
    {.name = "Ban", .bans = true, .gate = Gate::Banned},
    {.name = "WrongClock", .skewsClock = true, .gate = Gate::WrongClock},
};

class NetworkFaultsTest : public testing::TestWithParam<Trouble> {
protected:
    static constexpr int StartCoins = 1000;

    NetworkFaultsTest() {
        game.frameSeconds = 0.1;
        // Granted on the backend before the first launch, so a game that shows these coins must
        // have fetched them.
        Admin().GrantCurrency(game.PlayerId(), "CO", StartCoins);
    }

    server::BackendAdmin Admin() { return (*game.server)->Admin(); }
    int BackendCoins() { return Admin().Balance(game.PlayerId(), "CO"); }
    std::int64_t Coins() { return game.Saved().inventory.GetCurrencyAmount(CurrencyType::Coins); }

    /// Network faults strike the next request that contains the pattern.
    void Strike(const char* pattern) {
        const Trouble& trouble = GetParam();
        game.transport.Break(pattern, trouble.fault, 1);
        if (trouble.expiresTokens) Admin().ExpireTokens();
        if (trouble.bans) Admin().Ban(game.PlayerId());
        // Moves the device's clock alone. The server has its own, so the two now disagree by one
        // hour until Mend copies the server's time back.
        if (trouble.skewsClock) game.clock.SetUtcNow(game.clock.UtcNow().AddHours(1));
    }

    // Runs for every row, so it also unbans players who were never banned and sets clocks that
    // were already right.
    void Mend() {
        Admin().Unban(game.PlayerId());
        game.clock.SetUtcNow(game.server->clock.UtcNow());
    }

    // The first hit wins, so with two popups in the scene the one checked earlier is reported.
    static Gate ShownGate() {
        if (FindInScene<PopupConnectionError>()) return Gate::ConnectionError;
        if (FindInScene<PopupBanned>()) return Gate::Banned;
        return FindInScene<PopupSystemTimeNotValid>() ? Gate::WrongClock : Gate::None;
    }

    TestGame game;
};

TEST_P(NetworkFaultsTest, ALoginEndsAtItsGateAndWorksOnceTheTroubleIsOver) {
    Strike("/Login");
    game.Launch();
    game.Run(25);
    EXPECT_EQ(ShownGate(), GetParam().gate);
    EXPECT_EQ(game.Hub().IsPlaySessionValid(), GetParam().gate == Gate::None);

    Mend();
    game.Play();
    EXPECT_EQ(Coins(), StartCoins);
    // An earlier attempt may have reached the backend though its answer never came back. Trying
    // again must find that account instead of making a second one.
    EXPECT_EQ(Admin().PlayerIds().size(), 1U);
}

TEST_P(NetworkFaultsTest, ALoadOnAnEmptyDeviceNeverStartsABlankGame) {
    game.Play();
    game.Saved().finishedOpsCount = 41;
    game.Hub().Save({}, SaveTarget::All);
    game.Run(1);
    game.Kill();
    // With the device's file gone, the backend's copy is the one place that still holds the 41.
    ASSERT_TRUE(game.files.Delete("savegame.json"));

    game.Launch();
    // Drops the requests of the first play, or the wait below could end at once on an old session
    // request.
    game.transport.ForgetSent();
    ASSERT_TRUE(game.RunUntil([&] { return !game.transport.Sent("loginSession").empty(); }));
    // Armed once the session request has gone out, so the trouble meets what follows the login and
    // not the login itself.
    Strike("playerUnitPaths");
    game.Run(30);
    // Staying unloaded is acceptable while the trouble lasts. Loading anything without the 41 is
    // not.
    if (game.Hub().IsGameLoaded()) EXPECT_EQ(game.Saved().finishedOpsCount, 41);

    Mend();
    game.Play();
    EXPECT_EQ(game.Saved().finishedOpsCount, 41);
}

TEST_P(NetworkFaultsTest, ARewardArrivesOnce) {
    game.Play();
    Strike("VerifyRewardFunction");
    game.Get<IRewardsController>().CollectOpReward({{CurrencyType::Coins, 70}});
    game.Run(1);
    Mend();
    game.Run(45);

    // Both sides must hold 1000 + 70 = 1070. A lost claim would leave 1000, and one paid twice
    // would make 1140.
    EXPECT_EQ(BackendCoins(), StartCoins + 70);
    EXPECT_EQ(Coins(), StartCoins + 70);
    EXPECT_TRUE(game.Saved().pendingRewards.empty());
}

TEST_P(NetworkFaultsTest, ARewardArrivesOnceAcrossARestartOfBothSides) {
    game.Play();
    Strike("VerifyRewardFunction");
    game.Get<IRewardsController>().CollectOpReward({{CurrencyType::Coins, 70}});
    // No frame has run since the reward, so it is still pending. This save puts it in the device's
    // file, where the next launch can find it.
    game.Get<ISaveGameManager>().Save({}, SaveTarget::LocalOnly);
    game.Kill();
    game.server->Restart();

    Mend();
    game.Play();
    game.Run(20);
    EXPECT_EQ(BackendCoins(), StartCoins + 70);
    EXPECT_EQ(Coins(), StartCoins + 70);
}

TEST_P(NetworkFaultsTest, ASpendIsNeverForgotten) {
    game.Play();
    Strike("SubtractVirtualCurrency");
    game.Hub().Consume(Costs{{CurrencyType::Coins, 300}});
    game.Run(4);
    Mend();
    game.Run(30);

    // The spend must come off exactly once, 1000 - 300 = 700, and the game must agree with the
    // backend about it.
    EXPECT_EQ(BackendCoins(), StartCoins - 300);
    EXPECT_EQ(Coins(), BackendCoins());
}

INSTANTIATE_TEST_SUITE_P(, NetworkFaultsTest, testing::ValuesIn(Troubles),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vusk::test
