/*
 * Checks how an inventory spends and collects currency, extends VIP time and takes over the
 * backend's answer. The fixture records each currency change it is told of, in order, so tests can
 * also see when nothing was announced.
 */
#include "tests/state/ReturningPlayer.h"
#include "tests/state/StateTest.h"

namespace vusk::test {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class InventoryTest : public StateTest, public Owner {
protected:
    InventoryTest() {
        inventory.OnCurrencyChanged.Subscribe(
            this, [this](CurrencyType type) { changed.push_back(type); });
    }

    Inventory inventory;
    std::vector<CurrencyType> changed;
};

TEST_F(InventoryTest, OnlyWhatIsThereCanBeSpent) {
    // Even an amount of zero is refused when the inventory has no entry for the currency.
    EXPECT_FALSE(inventory.ConsumeVirtualCurrency(T1, 0));
    inventory.SetVirtualCurrency(Coins, 50);
    EXPECT_FALSE(inventory.ConsumeVirtualCurrency(Coins, 51));
    EXPECT_TRUE(inventory.ConsumeVirtualCurrency(Coins, 50));

    EXPECT_EQ(inventory.GetCurrencyAmount("CO"), 0);
    // The two entries come from setting 50 and spending 50; the refused attempts announced
    // nothing.
    EXPECT_THAT(changed, ElementsAre(Coins, Coins));
}

TEST_F(InventoryTest, CollectingSaturates) {
    constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
    inventory.CollectVirtualCurrency(CP, Largest - 7);
    // The plain sum would pass the 64-bit maximum by 93, so the balance stops there instead of
    // wrapping to a negative number.
    inventory.CollectVirtualCurrency(CP, 100);

    EXPECT_EQ(inventory.GetCurrencyAmount(CP), Largest);
}

TEST_F(InventoryTest, AVipMonthAddsToWhatIsLeftAndNeverToThePast) {
    inventory.CollectConsumableItem("VIP.1Month");
    inventory.CollectConsumableItem("VIP.1Month");
    EXPECT_EQ(inventory.FindVIPExpiration(), StartOfTests().AddDays(60));

    // By day 100 the expiration at day 60 has passed, so the next month counts from now: 100 + 30
    // = 130.
    engine.PassTime(TimeSpan::FromDays(100));
    inventory.CollectConsumableItem("VIP.1Month");
    // The lower-case id is not understood: it logs an error, and neither the expiration nor the
    // number of items changes.
    inventory.CollectConsumableItem("vip.1month");
    EXPECT_EQ(inventory.FindVIPExpiration(), StartOfTests().AddDays(130));
    EXPECT_EQ(inventory.consumableItems.size(), 1U);
    EXPECT_THAT(LogCapture::Errors(), ElementsAre("Cannot parse expiration for item vip.1month"));
}

TEST_F(InventoryTest, TheBackendsItemsReplaceTheOldOnesUnlessThereIsNoResult) {
    const auto& bundles = engine.Get<GameConfig>().shopBundlesPricing.dataArray;
    const auto paid = std::ranges::find(bundles, "RealMoney", &ShopBundlesPricingData::pricetype);
    ASSERT_NE(paid, bundles.end());
    const auto day = [](int days) { return StartOfTests().AddDays(days); };
    api::UserInventory result;
    // The repeated bundle is kept once, but its later date, day 2, becomes the latest real-money
    // purchase; "free" at day 3 does not count as one. The blank id is dropped, and of the two VIP
    // entries the first, day 30, wins.
    result.inventory = {{paid->bundleid, day(1), {}}, {paid->bundleid, day(2), {}},
                        {"free", day(3), {}},         {" ", {}, {}},
                        {"VIP.1Month", {}, day(30)},  {"VIP.1Month", {}, day(60)}};
    inventory.CollectDurableItem("old");

    inventory.LoadFromResult(result);
    // An absent result leaves everything from the load before it in place.
    inventory.LoadFromResult(std::nullopt);

    EXPECT_THAT(inventory.items, ElementsAre(paid->bundleid, "free"));
    EXPECT_EQ(inventory.mostRecentRMPurchase, day(2));
    EXPECT_EQ(inventory.FindVIPExpiration(), day(30));
    EXPECT_EQ(LogCapture::Count("Consumable item VIP.1Month is already in inventory."), 1);
}

TEST(InventoryInGameTest, ABackendBalanceIsLessWhatHasNotReachedIt) {
    ReturningPlayer player;
    ASSERT_TRUE(player.LaunchAndLoad());
    Inventory& inventory = player.loaded->inventory;
    inventory.SetVirtualCurrency(T1, 4);
    // This amount is spent but not yet known to the backend, so 100 - 30 = 70 remains. T1 is not
    // in the answer and keeps its 4.
    player.loaded->pendingSubtractCurrencies[Coins] = 30;
    api::UserInventory result;
    result.virtualCurrency = {{"CO", 100}, {"EM", 5}};

    inventory.LoadFromResult(result);

    EXPECT_EQ(inventory.GetCurrencyAmount(Coins), 70);
    EXPECT_EQ(inventory.GetCurrencyAmount(EMeralds), 5);
    EXPECT_EQ(inventory.GetCurrencyAmount(T1), 4);
}

}  // namespace

}  // namespace vusk::test
