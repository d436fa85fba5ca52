/*
 * Exercises the saved player state: upgrades, language, pending rewards, purchases, leagues and
 * records read from JSON. Most tests start from a blank SaveGame or from a document parsed by the
 * fixture's Read, change it by a call, then compare fields, getters and captured log lines. Where
 * time matters, engine.PassTime moves the clock, so upgrade results can be checked to the second.
 * One test launches a whole game through ReturningPlayer and works on the save that it loaded.
 */
#include "platform/toolkit/Localization.h"
#include "tests/state/ReturningPlayer.h"
#include "tests/state/StateTest.h"

namespace vusk::test {
namespace {

using SaveGameTest = StateTest;

TEST_F(SaveGameTest, AnUpgradeCountsOnceItHasFinished) {
    SaveGame saveGame;
    PlayerBuilding building;
    building.guid = "b";
    EXPECT_EQ(saveGame.GetBuildingUpgradeData(building), nullptr);
    EXPECT_TRUE(LogCapture::Contains("No upgrade in progress for b."));

    saveGame.UpgradeBuilding(building, 600);
    engine.PassTime(TimeSpan::FromSeconds(599));
    // The finish moves from 600 s to 599 + 600 = 1199 s. At 1198 s the level is therefore still 0,
    // though more than 600 s have gone by since the first call.
    saveGame.UpgradeBuilding(building, 600);  // Restarts it.
    engine.PassTime(TimeSpan::FromSeconds(599));
    EXPECT_EQ(saveGame.GetBuildingLevel(building), 0);
    EXPECT_TRUE(saveGame.IsBuildingUpgradeInProgress(building));

    // This reaches 1199 s exactly, and the boundary already counts as finished. The getters notice
    // it by themselves; no call completes the upgrade.
    engine.PassTime(TimeSpan::FromSeconds(1));
    EXPECT_EQ(saveGame.GetBuildingLevel(building), 1);
    EXPECT_FALSE(saveGame.IsBuildingUpgradeInProgress(building));
}

TEST_F(SaveGameTest, TheHighestUnitLevelLooksAtEveryTable) {
    const auto saveGame = Read(R"({"unitUpgrades":{"Van":{"Level":2}},
        "unitUpgradesArea2":{"Van":{"Level":4,"PurchaseTimeFinishUtc":"2030-01-01T00:00:00Z"}}})");

    // The area's entry stores the level being bought, 4, and its finish lies ahead, so without
    // running upgrades it counts as 3. That still beats the 2 in the other table.
    EXPECT_EQ(saveGame->GetHighestUnitLevel("Van", false), 3);
    EXPECT_EQ(saveGame->GetHighestUnitLevel("Van", true), 4);
    // Without an area the answer is false and a log line, even though an upgrade is running in
    // area 2.
    EXPECT_FALSE(saveGame->IsUnitUpgradeInProgress("Van", std::nullopt));
    EXPECT_TRUE(LogCapture::Contains("playArea.HasValue == false"));
}

TEST(SaveGameInGameTest, AUnitUpgradeBuildsOnTheLegacyLevelInTheAreasTable) {
    ReturningPlayer player;
    player.PutOnDevice(R"({"version":2,"unitUpgrades":{"Van":{"Level":3}},
        "unitUpgradesArea0":{"Van":{"Level":1}}})");
    ASSERT_TRUE(player.LaunchAndLoad());
    SaveGame& saveGame = *player.loaded;
    EXPECT_EQ(saveGame.GetUnitLevel("Van", 0), 3);

    // The new level is the higher of both tables plus one, 3 + 1 = 4, not the area's own 1 + 1. It
    // is written to the area's table, and the legacy entry stays at 3.
    saveGame.UpgradeUnit("Van", 60, 0);

    EXPECT_TRUE(saveGame.IsUnitUpgradeInProgress("Van", 0));
    EXPECT_EQ(saveGame.unitUpgradesArea0.ValueOr("Van")->level, 4);
    EXPECT_EQ(saveGame.unitUpgrades.ValueOr("Van")->level, 3);
}

TEST_F(SaveGameTest, TheLanguageIsChosenOnceAndThenKept) {
    SaveGame saveGame;
    // This getter also writes: with no language stored, it picks one and keeps it in the save.
    const std::string chosen = saveGame.GetLanguage();
    EXPECT_TRUE(Localization::HasLanguage(chosen));
    EXPECT_EQ(saveGame.language, chosen);

    saveGame.SetLanguage("German");
    EXPECT_EQ(saveGame.GetLanguage(), "German");
}

TEST_F(SaveGameTest, OnlySalesMayBePendingTwice) {
    using enum BackendRewardType;
    const struct {
        BackendRewardType first;
        BackendRewardType second;
        std::size_t kept;
    } cases[] = {{OpReward, OpReward, 1},
                 {OpReward, LocationGift, 2},
                 {SellUnit, SellUnit, 2},
                 {SellBuilding, SellBuilding, 2}};

    for (const auto& [first, second, kept] : cases) {
        SaveGame saveGame;
        for (const auto type : {first, second}) {
            // Each reward is a new object, so a duplicate is recognised by its type and itemId
            // together, not by its pointer.
            const auto reward = std::make_shared<BackendReward>();
            reward->rewardType = type;
            reward->itemId = "same";
            saveGame.AddPendingReward(reward);
        }
        EXPECT_EQ(saveGame.pendingRewards.size(), kept) << EnumName(second);
    }
    // The log is shared by the four cases, so the single refusal is the repeated OpReward.
    EXPECT_EQ(LogCapture::Count("Attempted to add pending reward with id same twice."), 1);
}

TEST_F(SaveGameTest, PurchasesQueueNewestFirstAndLeaveByIdentity) {
    SaveGame saveGame;
    const auto older = std::make_shared<UnplacedPurchase>();
    const auto newer = std::make_shared<UnplacedPurchase>();
    saveGame.Add(older);
    saveGame.Add(newer);
    EXPECT_THAT(saveGame.unplacedPurchases, testing::ElementsAre(newer, older));

    saveGame.RemovePurchaseFromList(older);
    // The second removal finds nothing and logs it. The other purchase was built the same way, yet
    // it stays, because entries are matched by pointer.
    saveGame.RemovePurchaseFromList(older);
    EXPECT_THAT(saveGame.unplacedPurchases, testing::ElementsAre(newer));
    EXPECT_EQ(LogCapture::Count("Failed to removed unplaced purchase"), 1);
}

TEST_F(SaveGameTest, AReplacedLeagueIsRememberedUntilItIsHandled) {
    constexpr auto Daily = HighscoreUpdateDuration::Daily;
    SaveGame saveGame;
    for (const char* id : {"monday", "monday"}) {
        // Evaluating comes first because it needs the stored id that the update then replaces.
        // Neither a first id nor a repeated one leaves a past league behind.
        saveGame.EvaluateLeagueInstanceChange(Daily, id);
        saveGame.UpdateLeagueInstanceId(Daily, id);
    }
    EXPECT_TRUE(saveGame.pastLeagueInstanceIds.empty());
    saveGame.lastFinishedDailyLeagueId = "monday";
    EXPECT_FALSE(saveGame.IsRankedInNewDailyLeague());

    saveGame.EvaluateLeagueInstanceChange(Daily, "tuesday");
    saveGame.UpdateLeagueInstanceId(Daily, "tuesday");
    EXPECT_EQ(saveGame.pastLeagueInstanceIds.ValueOr(Daily), "monday");
    EXPECT_TRUE(saveGame.IsRankedInNewDailyLeague());

    saveGame.RemovePastLeagueInstanceId("monday");
    EXPECT_TRUE(saveGame.pastLeagueInstanceIds.empty());
}

TEST_F(SaveGameTest, RecordsThatNameNothingAnswerNone) {
    const auto saveGame = Read(R"({"units":[{"DataId":"gone"}],"operations":[{"DataId":"gone"}],
        "unplacedPurchases":[{"itemId":"barn"},{"itemId":"4"}]})");

    EXPECT_EQ(saveGame->units[0]->Data2(), nullptr);
    // With no data behind the record, the text getters still return a key, just without the part
    // that the data would supply.
    EXPECT_EQ(saveGame->units[0]->Unitshortname(), ".ShortName");
    EXPECT_EQ(saveGame->operations[0]->RequiredVehiclesCount(), 0);
    EXPECT_EQ(saveGame->operations[0]->GetTitleLocaKey(), "OP_TITLE_");
    EXPECT_EQ(saveGame->unplacedPurchases[0]->GetBuildingType(), std::nullopt);
    // An itemId is read as the number of a BuildingType, so "4" names a building while "barn"
    // gives none and is logged.
    EXPECT_EQ(saveGame->unplacedPurchases[1]->GetBuildingType(), BuildingType::OperationsCenter);
    EXPECT_TRUE(LogCapture::Contains("gone"));
    EXPECT_TRUE(LogCapture::Contains("barn"));
}

}  // namespace

}  // namespace vusk::test
