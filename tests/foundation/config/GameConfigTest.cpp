/*
 * Builds GameConfig from shipped or altered tables and checks how it filters, indexes and searches
 * them. A test edits `data`, calls Start, and then works on the config that the game's container
 * returns. Lookups that fail differ on purpose: positional tables and titles fall back to a first
 * row, others return null, an empty value or a default category. Because launching may log as
 * well, tests that compare whole lists or counts of messages clear the log after Start.
 */
#include <gmock/gmock.h>

#include "foundation/config/GameConfig.h"
#include "progression/login_bonus/DailyLogin2DTO.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game on the shipped data, with whatever the test changes in `data` before `Start`.
struct GameConfigTest : testing::Test {
    GameConfig& Start() {
        // The hook is set before Launch so that the container builds the config from this
        // fixture's `data`.
        game.rebind = [this](ServiceContainer& services) {
            services.BindFactory<GameConfig>([this] { return std::make_shared<GameConfig>(data); });
        };
        game.Launch();
        return game.Get<GameConfig>();
    }

    GameData data = GameData::Shipped();
    TestGame game;
};

TEST_F(GameConfigTest, DropsInvalidRowsButKeepsAFreeFirstArea) {
    // A price of 0 is valid for area 0 alone: row {1, 0} goes, and area 2 moves up to position 1.
    data.playAreaCosts.dataArray = {{0, 0}, {1, 0}, {2, 500}};
    // Days 0 and 2 carry no reward, which makes the two removed items in the log message below.
    data.loginBonus2.dataArray = {{.day = 0}, {.day = 1, .reward_em = 5}, {.day = 2}};
    data.playerTitles.dataArray = {{.index = 0, .title = "Rookie"}, {.index = 1, .title = " "}};
    // The last number decides: 0.5 in the middle does not save the first tier, and 0 there does
    // not cost the second its place.
    data.emergencyBonusTiers.dataArray = {{0, 0.5F, 0}, {1, 0, 0.001F}};
    const GameConfig& config = Start();

    ASSERT_EQ(config.playAreaCosts.dataArray.size(), 2U);
    EXPECT_EQ(config.playAreaCosts.dataArray[1].playareacount, 2);
    EXPECT_EQ(config.loginBonus2.dataArray.size(), 1U);
    EXPECT_EQ(config.GetTitlesData().size(), 1U);
    EXPECT_EQ(config.FindBonusTier(0), nullptr);
    EXPECT_NE(config.FindBonusTier(1), nullptr);
    EXPECT_TRUE(LogCapture::Contains("Removing 2 invalid items of type vusk::LoginBonus2Data"));
}

TEST_F(GameConfigTest, FindsPricesByPositionAndFallsBackToTheFirstRow) {
    const GameConfig& config = Start();
    // The index is computed from the position, with 8 steps per tier and 4 tiers per area: 1 * 32
    // + 2 * 8 + 3 = 51. Upgrades at (2, 3, 7) reach 64 + 24 + 7 = 95, the last of 96 rows.
    EXPECT_EQ(&config.FindUnitCostsData(1, 2, 3), &config.unitCostsV2.dataArray[51]);
    EXPECT_EQ(&config.FindUnitUpgradesData(2, 3, 7), &config.unitUpgradesV2.dataArray[95]);
    // Buildings have 8 levels per slot and 16 slots per area: 1 * 128 + 2 * 8 + 3 = 147.
    EXPECT_EQ(&config.FindBuildingUpgradeData(1, 2, 3), &config.buildingUpgradesV2.dataArray[147]);

    LogCapture::Clear();
    // Area 3 gives 3 * 32 = 96, one past the end. Callers get a reference, so the first row stands
    // in for the missing one and the error is the sign that it happened.
    EXPECT_EQ(&config.FindUnitCostsData(3, 0, 0), &config.unitCostsV2.dataArray[0]);
    EXPECT_EQ(&config.FindBuildingUpgradeData(0, 0, -1), &config.buildingUpgradesV2.dataArray[0]);
    EXPECT_THAT(LogCapture::Errors(),
                ElementsAre("dataIndex 96 was out of range for unitCostsV2 array (length 96)",
                            "dataIndex -1 was out of range for data array BuildingUpgradesV2Data[] "
                            "with length 384"));
}

TEST_F(GameConfigTest, UnknownKeysAreLoggedAndGiveNone) {
    const GameConfig& config = Start();
    LogCapture::Clear();
    EXPECT_EQ(config.FindUnitData("Zeppelin"), nullptr);
    EXPECT_EQ(config.GetBuildingTypeFromId("999"), std::nullopt);
    EXPECT_EQ(config.FindOpData("0"), nullptr);
    EXPECT_EQ(config.GetPOIConfig(POIType::General), nullptr);
    EXPECT_EQ(config.FindComboConfig(8), nullptr);
    EXPECT_EQ(config.FindComboBonusSprite(-1), "");
    EXPECT_EQ(config.FindUnitConfig(BuildingType::Hospital, UnlockLevel::E), nullptr);
    // Seven failed lookups, seven errors: none of the empty answers above is silent.
    EXPECT_EQ(LogCapture::Errors().size(), 7U);
}

TEST_F(GameConfigTest, ALaterTitleReplacesAnEarlierOneInItsPlace) {
    data.playerTitles.dataArray = {
        {.index = 4, .title = "Old"}, {.index = 2, .title = "Other"}, {.index = 4, .title = "New"}};
    const GameConfig& config = Start();
    const auto titles = config.GetTitlesData();
    ASSERT_EQ(titles.size(), 2U);
    // The second row with index 4 takes over the slot of the first, so the order stays 4, 2.
    EXPECT_EQ(titles[0]->title, "New");
    EXPECT_EQ(config.FindTitleData(4).title, "New");
    // The fallback is the first row of the raw table, which still holds Old, and not the first of
    // the merged titles, which is New.
    EXPECT_EQ(config.FindTitleData(9).title, "Old");
    EXPECT_TRUE(LogCapture::Contains("Could not find playerTitlesData for index 9"));
}

TEST_F(GameConfigTest, GroupsMilestonesIntoSetsWithoutBlankRewards) {
    data.masteryMilestones.dataArray = {{.masteryset_title = "A",
                                         .reward_t2 = 3,
                                         .reward_playertitles = {0},
                                         .reward_cosmetics = {" "}},
                                        {.masteryset_index = 1, .reward_cosmetics = {"dropped"}},
                                        {.masteryset_title = "A",
                                         .milestone_index = 1,
                                         .milestone_cpunlockvalue = 40,
                                         .reward_cosmetics = {"hat", "", "hat"}}};
    const GameConfig& config = Start();
    // The row of set 1 has no set title and is dropped as invalid, so neither the set nor its
    // cosmetic can be found. The other two rows leave masteryset_index unset and share set 0.
    EXPECT_EQ(config.FindMilestonesData(1), nullptr);
    // Blank names are removed, but repeated ones stay.
    EXPECT_THAT(config.FindAllMasteryRewardCosmetics(), ElementsAre("hat", "hat"));

    const MasteryMilestonesData& set = *config.FindMilestonesData(0);
    EXPECT_EQ(set.GetFinalMilestoneTotalCP(), 40);
    // A milestone past the last one costs the largest possible amount, so no total of points can
    // seem to have reached it.
    EXPECT_EQ(set.GetMilestoneTotalCP(2), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(set.GetRewards(0), (CurrencyAmounts{{CurrencyType::T2, 3}}));
    // Title 0 and a blank cosmetic do not count as rewards.
    EXPECT_FALSE(set.HasAvatarOrTitleReward(0));
    EXPECT_TRUE(set.HasAvatarOrTitleReward(1));
}

TEST_F(GameConfigTest, ClassifiesMapFeaturesByPrefixInListOrder) {
    // The order of the rows matters, since the first prefix that fits wins. Parking stands before
    // Park, or "Parking Lot" would be a park; the Undefined row Barn stands before Bar, or "Barn"
    // would be a bar. The blank Zoo row must match nothing, although " Zoo" begins with its blank
    // type.
    data.poiConfig.pointsOfInterest = {{POIType::Zoo, 0, " ", ""},
                                       {POIType::Undefined, 0, "Barn", "barrier"},
                                       {POIType::Parking, 0, "Parking", "parking"},
                                       {POIType::Park, 0, "Park", "park"},
                                       {POIType::Bar, 0, "Bar", "bar"}};
    const GameConfig& config = Start();
    // The type is tried first and the maki value second. "Parking Lot" is settled by its type
    // despite "bar", while "Barn" comes out Undefined and so leaves the choice to "park".
    const std::tuple<const char*, const char*, POIType> cases[] = {
        {"Parkland", "", POIType::Park},       {"Parking Lot", "bar", POIType::Parking},
        {"Barn", "park", POIType::Park},       {"Gate", "barrier", POIType::Undefined},
        {" Zoo", "other", POIType::Undefined}, {"", "", POIType::Undefined}};
    for (const auto& [type, maki, expected] : cases)
        EXPECT_EQ(config.FindPOIType(type, maki), expected) << type << "/" << maki;
    // With a single argument the whole word must fit: "parkland" is not accepted for its
    // beginning.
    EXPECT_EQ(config.FindPOIType("park"), POIType::Park);
    EXPECT_EQ(config.FindPOIType("parkland"), POIType::Undefined);
}

TEST_F(GameConfigTest, SortsBundlesIntoTabs) {
    data.shopBundlesPricing.dataArray.push_back({.bundleid = "odd", .shoptab = "Pets"});
    const GameConfig& config = Start();
    LogCapture::Clear();
    EXPECT_EQ(config.FindCategory("starter002"), ShopItemCategory::Bundles);
    EXPECT_EQ(config.FindCategory("avatars001"), ShopItemCategory::Avatar);
    // Both fall back to Currencies, but an unknown bundle does so silently, and a known bundle
    // with an unknown tab logs the one error.
    EXPECT_EQ(config.FindCategory("missing"), ShopItemCategory::Currencies);
    EXPECT_EQ(config.FindCategory("odd"), ShopItemCategory::Currencies);
    EXPECT_THAT(LogCapture::Errors(), ElementsAre("Category undefined for shopBundleId: odd"));
    EXPECT_TRUE(config.IsRealMoneyPurchase("starter002"));
    EXPECT_FALSE(config.IsRealMoneyPurchase("avatars001"));
    EXPECT_FALSE(config.IsRealMoneyPurchase("missing"));
}

TEST_F(GameConfigTest, GiftDaysOfTheLoginBonusUseTheirOwnPools) {
    const GameConfig& config = Start();
    const DailyLogin2DTO login{
        .loginBonusDayBase0 = 4, .rewardPool = 1, .gift1Pool = 2, .gift2Pool = 7};
    // Days count from 0. Day 3 uses the ordinary pool, day 4, which the login itself holds, uses
    // the first gift pool, and day 9 the second. No row exists for pool 7, so the last search
    // gives a reward without coins and logs it.
    EXPECT_EQ(config.FindLoginBonusData(3, login).poolid, 1);
    EXPECT_EQ(config.FindLoginBonusData(login).poolid, 2);
    EXPECT_EQ(config.FindLoginBonusData(9, login).reward_coins, 0);
    EXPECT_TRUE(LogCapture::Contains("Failed to find login bonus reward data."));
}

TEST_F(GameConfigTest, ReadsTuningAndSecretsFromTheirStores) {
    data.gameSettingsDatabase.dataArray = {{"operationsDespawnTimer", "5"}};
    game.settings.Set("verifySecret", "s3cret");
    GameConfig& config = Start();
    LogCapture::Clear();
    // The table now has a single row, for another key. The building limit is still answered
    // without a warning, whereas the area limit falls back to 2 and warns.
    EXPECT_EQ(config.MaxBuildingsPerArea(), 16);
    EXPECT_THAT(LogCapture::Warnings(), IsEmpty());
    EXPECT_EQ(config.MaxPlayAreas(), 2);
    EXPECT_EQ(LogCapture::Warnings().size(), 1U);

    config.ToggleFastOpSpawns();
    EXPECT_FLOAT_EQ(config.OperationsSpawnInterval(), 4.5F);
    EXPECT_FLOAT_EQ(config.OperationDespawnIntervalSeconds(), 30);
    EXPECT_EQ(config.VerifySecret(), "s3cret");
}

TEST_F(GameConfigTest, DumpsOperationsWithEnumerationsAsNumbers) {
    const GameConfig& config = Start();
    config.DebugLogOperationsToJson();
    EXPECT_TRUE(
        LogCapture::Contains(R"({"dataArray":[{"Title":"Parked vehicle on fire","Id":"1001",)"));
    // The category appears as 1, not as its name. Keys are compared literally, so their uneven
    // capitals are part of the expected output.
    EXPECT_TRUE(LogCapture::Contains(R"("Unitsnames":["Streifenwagen"],"OPERATIONCATEGORY":1,)"));
}

}  // namespace
}  // namespace vusk::test
