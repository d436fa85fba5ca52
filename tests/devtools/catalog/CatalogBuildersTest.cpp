/*
 * Small hand-made tables are turned into backend catalogs, stores and league reward tables, and
 * the result is compared by item ids, bundled contents and prices as JSON text. Rows that cannot
 * be used are mixed in with good ones, so that the tests also fix what is left out and which
 * errors are logged for it. The shipped tables go through the same builders once and must raise
 * neither errors nor warnings.
 */
#include <gmock/gmock.h>

#include "devtools/catalog/CatalogBuilders.h"
#include "foundation/config/GameData.h"
#include "platform/net/JsonMapping.h"
#include "tests/support/LogCapture.h"

namespace vusk::test {
namespace {

using namespace CatalogBuilders;
using testing::ElementsAre;

// Keeps the catalog's order, so the comparisons below also fix that bundled items stand ahead of
// the bundles that name them.
std::vector<std::string> Ids(const BackendCatalog& catalog) {
    std::vector<std::string> ids;
    for (const auto& item : catalog.catalog) ids.push_back(item.itemId);
    return ids;
}

// The item must exist and be a bundle: the result of Find is dereferenced unchecked, and value()
// throws when there is no bundle.
std::string Currencies(const BackendCatalog& catalog, const char* itemId) {
    return ToJsonText(catalog.Find(itemId)->bundle.value().bundledVirtualCurrencies);
}

TEST(CatalogBuildersTest, TheShippedTablesBuildWithoutComplaint) {
    const GameData data = GameData::Shipped();
    BuildDailyLogin2Bonus(data.loginBonus2);
    BuildAchievementRewards(data.achievementRewards);
    BuildMasteryRewards(data.masteryMilestones);
    BuildShopBundles(data.shopBundlesContent, data.shopBundlesPricing);
    BuildShopBundlesStores(data.shopBundlesPricing);
    BuildLeagueRewards(data.leagueRewards, data.leagueRewards2);
    // The log is read once after all builders have run, so a complaint from one of them fails the
    // test whichever table it came from.
    EXPECT_THAT(LogCapture::Errors(), ElementsAre());
    EXPECT_THAT(LogCapture::Warnings(), ElementsAre());
}

TEST(CatalogBuildersTest, ALoginBonusComesNormalAndDoubled) {
    // One row gives two items, the second with twice the amounts: 100 coins and 2 T1 become 200
    // and 4. The pool is not set in the row and shows as 0 in both ids.
    const auto catalog =
        BuildDailyLogin2Bonus({.dataArray = {{.day = 2, .reward_coins = 100, .reward_t1 = 2}}});
    ASSERT_THAT(Ids(catalog), ElementsAre("Day2Pool0Normal", "Day2Pool0Double"));
    EXPECT_EQ(Currencies(catalog, "Day2Pool0Normal"), R"({"CO":100,"T1":2})");
    EXPECT_EQ(Currencies(catalog, "Day2Pool0Double"), R"({"CO":200,"T1":4})");
}

TEST(CatalogBuildersTest, AnAchievementWithoutAnAmountBundlesNothing) {
    constexpr auto Task = AchievementTask::ResolveXOps;
    // The first row has an amount of 0 and the second an amount of 1, so just the second has
    // something to bundle.
    const auto catalog =
        BuildAchievementRewards({.dataArray = {
                                     {Task, 0, 1, RewardType::Currency, "T2", 0},
                                     {Task, 1, 1, RewardType::AvatarItem, "Hat", 1},
                                 }});
    ASSERT_THAT(Ids(catalog), ElementsAre("Hat", "ResolveXOps.0", "ResolveXOps.1"));
    // The row without an amount still gets its catalog item, with neither a bundle nor a
    // consumable part, and the error is logged beside it. Index 1 is that item because Hat comes
    // first.
    EXPECT_FALSE(catalog.catalog[1].bundle || catalog.catalog[1].consumable);
    EXPECT_THAT(catalog.catalog[2].bundle.value().bundledItems, ElementsAre("Hat"));
    EXPECT_THAT(LogCapture::Errors(),
                ElementsAre("Invalid achievement reward item with amount <= 0"));
}

TEST(CatalogBuildersTest, AMilestoneBundlesItsRewardsOrIsLeftOut) {
    // Within a row, title 0 and the blank cosmetic are skipped, which leaves title 3 and Hat. The
    // second row has title 0 and nothing else, so no item is made for it and a message names it as
    // Set.0.1.
    const auto catalog =
        BuildMasteryRewards({.dataArray = {
                                 {.masteryset_index = -1,
                                  .reward_t4 = 1,
                                  .reward_em = 5,
                                  .reward_playertitles = {0, 3},
                                  .reward_cosmetics = {"Hat", " "}},
                                 {.milestone_index = 1, .reward_playertitles = {0}},
                             }});
    // The id is made of the set index and the milestone index, so a set of -1 and an unset
    // milestone give Set.-1.0.
    ASSERT_THAT(Ids(catalog), ElementsAre("Hat", "PlayerTitle.3", "Set.-1.0"));
    EXPECT_EQ(Currencies(catalog, "Set.-1.0"), R"({"T4":1,"EM":5})");
    EXPECT_THAT(catalog.catalog[2].bundle->bundledItems, ElementsAre("Hat", "PlayerTitle.3"));
    EXPECT_TRUE(LogCapture::Contains("Empty reward set: Set.0.1"));
}

TEST(CatalogBuildersTest, ShopBundlesKeepTheirGoodRowsAndCostTheSameInCatalogAndStore) {
    // The rows of pack are scattered among others and must be gathered by bundle id. Among them
    // are a repeated Hat, an amount of 2, an unknown currency, an amount of 0 and an unknown kind
    // of content; unpriced has no row in the pricing table.
    const ShopBundlesContent content{.dataArray = {
                                         {"pack", "AvatarItem", "Hat", 1},
                                         {"unpriced", "Currency", "Coins", 1},
                                         {"pack", "AvatarItem", "Hat", 1},
                                         {"pack", "VIP", "VIP.1Month", 2},
                                         {"pack", "Currency", "Gold", 1},
                                         {"pack", "Currency", "T1", 0},
                                         {"pack", "Pet", "Dog", 1},
                                         {"old", "Currency", "Coins", 50},
                                         {"odd", "Currency", "Coins", 50},
                                     }};
    // Three price cases: real money as a fraction, a known currency with a fraction, and a
    // currency that cannot be parsed.
    const ShopBundlesPricing pricing{.dataArray = {
                                         {.bundleid = "pack",
                                          .pricetype = "RealMoney",
                                          .pricevalue = 4.99F,
                                          .unique = true,
                                          .isinstore = true},
                                         {"old", "EMeralds", 2.5F},
                                         {"odd", "Shells", 1},
                                     }};
    const auto catalog = BuildShopBundles(content, pricing);
    const auto store = BuildShopBundlesStores(pricing).at(0).store;

    // Hat is listed twice in the content but is one catalog item. The bundles unpriced and odd are
    // missing, the first for want of a price and the second for its unknown price type.
    ASSERT_THAT(Ids(catalog), ElementsAre("VIP.1Month", "Hat", "pack", "old"));
    const api::CatalogItem& pack = *catalog.Find("pack");
    // An amount is expressed by repeating the id, so the VIP row with 2 gives two entries and the
    // two Hat rows give one each.
    EXPECT_THAT(pack.bundle->bundledItems, ElementsAre("Hat", "Hat", "VIP.1Month", "VIP.1Month"));
    // Gold is unknown and T1 has an amount of 0, so no currency is left; only Gold is reported as
    // an error.
    EXPECT_EQ(Currencies(catalog, "pack"), "{}");
    // A unique bundle is not consumable, while old, which does not set the flag, is.
    EXPECT_FALSE(pack.consumable);
    EXPECT_TRUE(catalog.Find("old")->consumable);
    // The price of 2.5 comes out as 2, so no fraction reaches the catalog.
    EXPECT_EQ(ToJsonText(catalog.Find("old")->virtualCurrencyPrices), R"({"EM":2})");

    // Only pack is marked for the store; old has a valid price and still stays out.
    ASSERT_EQ(store.size(), 1U);
    // Real money is counted in hundredths, so 4.99 becomes 499. The float 4.99F lies slightly
    // below 4.99, and cutting off its exact product with 100 would give 498.
    EXPECT_EQ(ToJsonText(pack.virtualCurrencyPrices), R"({"RM":499})");
    // Catalog and store are built by separate calls, so their prices are compared directly.
    EXPECT_EQ(store[0].virtualCurrencyPrices, pack.virtualCurrencyPrices);
    EXPECT_THAT(LogCapture::Errors(),
                ElementsAre("Skipping item with unknown currency type Gold",
                            "Unknown bundle content Pet", "No pricing found for bundle unpriced",
                            "Not adding bundle with invalid price type Shells",
                            "Unable to parse price type for odd"));
}

TEST(CatalogBuildersTest, LeagueRewardsGoIntoBothVersionsAndTheirPools) {
    using enum RewardType;
    // The ranks are given as 1, 0, 2, out of order, to show that the result is sorted by rank and
    // not by row. Rank 2 has an unknown currency.
    const auto configuration = BuildLeagueRewards({.dataArray = {{.category = "Coins_Daily",
                                                                  .tier = 1,
                                                                  .rank = 1,
                                                                  .rewardtype = Currency,
                                                                  .id = "EMeralds",
                                                                  .value = 10},
                                                                 {.category = "Coins_Daily",
                                                                  .tier = 1,
                                                                  .rank = 0,
                                                                  .rewardtype = AvatarItem,
                                                                  .id = "Hat",
                                                                  .value = 1},
                                                                 {.category = "Coins_Daily",
                                                                  .tier = 1,
                                                                  .rank = 2,
                                                                  .rewardtype = Currency,
                                                                  .id = "Gold",
                                                                  .value = 3}}},
                                                  {.dataArray = {{.category = "V2_Coins_Daily",
                                                                  .tier = 0,
                                                                  .poolid = 2,
                                                                  .rank = 0,
                                                                  .rewardtype = Currency,
                                                                  .id = "Coins",
                                                                  .value = 500}}});

    EXPECT_TRUE(configuration.rewards.empty()) << "the first version's are merged by hand";
    ASSERT_EQ(configuration.rewardTables.size(), 2U);
    const RewardsTable* first = configuration.FindRewardsTable("0");
    const RewardsTable* second = configuration.FindRewardsTable("1");
    ASSERT_EQ(first->version, "0");
    ASSERT_EQ(second->version, "1");
    for (const RewardsTable* table : {first, second}) {
        SCOPED_TRACE(table->version);
        // The arguments are category, tier and pool; rows of the first version are found under
        // pool 0.
        const auto* byRank = table->GetRewardsForTier("Coins_Daily", 1, 0);
        ASSERT_NE(byRank, nullptr);
        ASSERT_EQ(byRank->size(), 2U) << "the unknown currency of rank 2 pays nothing";
        ASSERT_EQ(byRank->at(0).size(), 1U);
        // Rank 0 was the second row of the input and is the first entry here.
        EXPECT_EQ(byRank->at(0)[0].id, "Hat");
        EXPECT_EQ(byRank->at(0)[0].type, AvatarItem);
        ASSERT_EQ(byRank->at(1).size(), 1U);
        // The table's currency name EMeralds has become the short code EM.
        EXPECT_EQ(byRank->at(1)[0].id, "EM");
        EXPECT_EQ(byRank->at(1)[0].value, 10);
    }
    // The second version takes in the first version's rows, but not the other way round.
    EXPECT_EQ(first->GetRewardsForTier("V2_Coins_Daily", 0, 2), nullptr);
    // The pooled row is found under its own pool, 2, and its currency name Coins is written as CO.
    const auto* pooled = second->GetRewardsForTier("V2_Coins_Daily", 0, 2);
    ASSERT_NE(pooled, nullptr);
    ASSERT_EQ(pooled->size(), 1U);
    EXPECT_EQ(ToJsonText(pooled->at(0)), R"([{"Type":"Currency","Id":"CO","Value":500}])");
    // One error is logged for the bad row, although the first version's rows end up in two tables.
    EXPECT_THAT(
        LogCapture::Errors(),
        ElementsAre("Skipping league reward Coins_Daily/1/2 with unknown currency type Gold"));
}

}  // namespace
}  // namespace vusk::test
