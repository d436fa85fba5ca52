/*
 * Raises achievement counters in a running game and checks what follows from them. A counter that
 * reaches a target puts a reward, named by its task and a tier counted from 0, into a queue in the
 * save game. The queue feeds the banners, and a tap on a banner's button pays its reward and makes
 * room for the next. The tests read the queue, the banner texts and the balances.
 */
#include <gmock/gmock.h>

#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Localization.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/MainAchievementDisplay.h"
#include "state/SaveGame.h"
#include "tests/support/TestWorld.h"

namespace vusk::test {
namespace {

using enum AchievementTask;
using testing::ElementsAre;

class AchievementsTest : public testing::Test {
protected:
    void SetUp() override {
        game.Begin();
        ASSERT_TRUE(game.RunUntil([this] { return game.CanTap(*game.FindItem("profile")); }));
    }

    AchievementController& Controller() { return game.Get<AchievementController>(); }
    // Looks the queue up at each call, since a reference kept over a restart could point into the
    // former save game.
    auto& Pending() { return game.Saved().pendingAchievementRewards; }
    void Collect() {
        game.Run(0.5);
        game.Tap(game.FindItem("collectAchievement"));
        game.Run(0.5);
    }

    TestWorld game;
};

TEST_F(AchievementsTest, ACounterStandsBetweenItsTiers) {
    struct Case {
        int counter, stars, previousTarget, nextTarget;
    };
    const Achievement& ops = *Controller().Find(ResolveXOps);
    // A target counts once it is reached exactly: 9 has no star and 10 has one. Below the first
    // tier and at the top, both targets are the same; in between, 499 lies between 100 and 500.
    for (const Case c : {Case{0, 0, 10, 10},
                         {9, 0, 10, 10},
                         {10, 1, 10, 100},
                         {499, 2, 100, 500},
                         {10000, 5, 10000, 10000}}) {
        EXPECT_EQ(ops.GetStarCount(c.counter), c.stars) << c.counter;
        EXPECT_EQ(ops.GetPreviousTargetValue(c.counter), c.previousTarget) << c.counter;
        EXPECT_EQ(ops.GetTargetValue(c.counter), c.nextTarget) << c.counter;
    }
    EXPECT_EQ(Achievement{}.GetTargetValue(3), 0);
    EXPECT_EQ(Controller().Find(StartXNewAreas), nullptr);
    EXPECT_EQ(Controller().GetStatValue(XConsecutiveLogins), 1);
}

TEST_F(AchievementsTest, ASkippedTierFollowsAtTheNextStartAndNoneComesTwice) {
    // 120 passes the targets 10 and 100 at once, but only the first tier is queued here. The first
    // restart adds the second, and the next restart must add nothing.
    Controller().Increment(ResolveXOps, 120);
    EXPECT_THAT(Pending(), ElementsAre(PendingAchievementReward{ResolveXOps, 0}));
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        EXPECT_THAT(Pending(), ElementsAre(PendingAchievementReward{ResolveXOps, 0},
                                           PendingAchievementReward{ResolveXOps, 1}));
    }
}

TEST_F(AchievementsTest, EachBannerShowsItsOwnTierAndPaysIt) {
    const auto balance = [this](CurrencyType type) {
        return game.Saved().inventory.GetCurrencyAmount(type);
    };
    const auto coins = balance(CurrencyType::Coins);
    const auto emeralds = balance(CurrencyType::EMeralds);
    Controller().Increment(ResolveXFireOps, 600);
    // Queues the other tiers that 600 has reached, without a restart, so that three banners wait
    // in a row.
    Controller().RetroactivelyAwardAchievements();
    game.Run(1);
    EXPECT_NE(game.FindText("Complete 25 fire operations."), nullptr);
    game.Screenshot("achievement-banner");

    for (int tier = 0; tier < 3; ++tier) Collect();
    game.Run(5);
    EXPECT_EQ(balance(CurrencyType::Coins), coins + 150);
    EXPECT_EQ(balance(CurrencyType::EMeralds), emeralds + 10);
    EXPECT_TRUE(game.Saved().inventory.HasDurableItem("Avatar.Background.011"));
    // The avatar background paid by one of the tiers counts towards an achievement of its own,
    // which brings a fourth banner.
    EXPECT_THAT(Pending(), ElementsAre(PendingAchievementReward{XAdditionalAvatarItems, 0}));
    Collect();
    EXPECT_FALSE(game.Sees("Achievement unlocked"));
}

TEST_F(AchievementsTest, ATierOfOneThingIsWordedForOne) {
    Controller().Increment(ResolveXOpsWith9Vehicles, 1);
    game.Run(1);
    EXPECT_TRUE(game.FindText("Complete an operation with nine vehicles."));
    game.Screenshot("achievement-banner-one");
    Collect();
    game.Run(5);

    Localization::SetCurrentLanguage("German");
    Controller().Increment(UpgradeXVehicles, 1);
    game.Run(1);
    EXPECT_TRUE(game.FindText("Verbessere ein Fahrzeug."));
    game.Screenshot("achievement-banner-one-de");
    Collect();
    game.Run(5);
    // Brings the counter from 1 to 10, the target of the second tier, so the text has to change
    // from one to a number.
    Controller().Increment(UpgradeXVehicles, 9);
    game.Run(1);
    EXPECT_TRUE(game.FindText("Verbessere 10-mal ein Fahrzeug."));
}

TEST_F(AchievementsTest, APendingTierPastTheLadderDoesNotHoldUpTheQueue) {
    // No tier 99 exists. The entry stands first in the queue and has to be dropped for the next
    // banner to appear.
    Pending().push_back({ResolveXOps, 99});
    Controller().Increment(ResolveXHotspots, 1);
    game.Run(1);
    EXPECT_TRUE(game.Sees("Crisis manager"));
    EXPECT_THAT(Pending(), ElementsAre(PendingAchievementReward{ResolveXHotspots, 0}));
}

TEST_F(AchievementsTest, UpgradesOfAnOldSaveGameAreCountedOnce) {
    game.Saved().UpgradeUnit("Rettungswagen", 0, 0);
    // Set past the counter, as in a save game from before upgrades were counted. The start has to
    // derive 4 from the level, and a second start must not make it 8. 4 reaches the target 1 but
    // not 10, so one tier is queued.
    game.Saved().unitUpgradesArea0["Rettungswagen"]->level = 4;
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        EXPECT_EQ(Controller().GetStatValue(UpgradeXVehicles), 4);
        EXPECT_THAT(Pending(), ElementsAre(PendingAchievementReward{UpgradeXVehicles, 0}));
    }
}

}  // namespace
}  // namespace vusk::test
