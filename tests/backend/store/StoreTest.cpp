#include <gmock/gmock.h>

#include "backend/store/BackendCatalog.h"
#include "backend/store/IShop.h"
#include "core/hub/GameController.h"
#include "platform/device/purchasing/SimulatedPurchasing.h"
#include "platform/net/BackendClient.h"
#include "platform/toolkit/Localization.h"
#include "screens/gates/GatePopups.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;

class StoreTest : public testing::Test {
protected:
    StoreTest() { Open(); }

    void Open() {
        game.Play();
        ASSERT_TRUE(game.RunUntil([&] { return Shop().IsInitialized(); }));
    }

    IShop& Shop() { return game.Get<IShop>(); }
    int BackendEmeralds() { return (*game.server)->Admin().Balance(game.PlayerId(), "EM"); }
    int BackendCoins() { return (*game.server)->Admin().Balance(game.PlayerId(), "CO"); }

    /// Gives the backend and the device the emeralds for one purchase of the article.
    void GiveEmeraldsFor(const Item& item) {
        const auto price = static_cast<int>(item.price->amount);
        (*game.server)->Admin().GrantCurrency(game.PlayerId(), "EM", price);
        game.Saved().inventory.CollectVirtualCurrency(CurrencyType::EMeralds, price);
    }

    /// The backend took the emeralds and paid the coins once, and the device shows both.
    void ExpectBoughtOnceAndShown(const Item& coins, int coinsBefore) {
        EXPECT_EQ(BackendEmeralds(), 0);
        EXPECT_EQ(BackendCoins(), coinsBefore + coins.bundledVirtualCurrencies.ValueOr("CO"));
        EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), 0);
        EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::Coins), BackendCoins());
    }

    Item FirstOf(ShopItemType type) {
        const auto items = Shop().GetStoreItems(StoreConstants::StoreIdBundles);
        return *std::ranges::find(items, type, &Item::shopItemtype);
    }

    void Buy(const std::string& itemId, std::string_view choice) {
        Shop().PurchaseIAP(itemId, [this](bool success) { answers.push_back(success); });
        game.Step(2);
        game.TapText(choice);
        game.Step(5);
    }

    /// Buys an emerald pack whose receipt finds no connection, so that the game keeps it, and
    /// ends the game; `emeralds` is what the pack brings.
    void KeepAReceiptAndEnd(int& emeralds) {
        const Item pack = FirstOf(ShopItemType::EmeraldPack);
        emeralds = static_cast<int>(pack.bundledVirtualCurrencies.ValueOr("EM"));
        game.transport.Break("RedeemReceipt", Fault::Offline, 1);
        Buy(pack.id, "Pay");
        ASSERT_EQ(game.Saved().sentRequests.size(), 1U);
        game.Kill();
    }

    TestGame game;
    std::vector<bool> answers;
};

TEST_F(StoreTest, EveryArticleHasAPrice) {
    const auto items = Shop().GetStoreItems(StoreConstants::StoreIdBundles);
    ASSERT_FALSE(items.empty());
    for (const Item& item : items) EXPECT_GT(item.price.value_or(Price{}).amount, 0) << item.id;
}

TEST_F(StoreTest, OnlyAPaidPurchaseIsGranted) {
    const Item pack = FirstOf(ShopItemType::EmeraldPack);
    Buy(pack.id, "Cancel");
    Buy(pack.id, "Decline the payment");
    Buy(pack.id, "Pay");
    Buy(pack.id, "Pay");
    EXPECT_THAT(answers, ElementsAre(false, false, true, true));
    EXPECT_EQ(BackendEmeralds(), 2 * pack.bundledVirtualCurrencies.ValueOr("EM"));
}

TEST_F(StoreTest, OnlyAPaymentThatDidNotGoThroughIsExplained) {
    const Item pack = FirstOf(ShopItemType::EmeraldPack);
    const std::string notice = Localization::Translate("Dialogs/PaymentFailedTitle");
    for (const auto& [choice, isExplained] :
         {std::pair{"Decline the payment", true}, {"Cancel", false}, {"Pay", false}}) {
        Buy(pack.id, choice);
        game.Run(0.5);
        EXPECT_EQ(game.Sees(notice), isExplained) << choice;
        if (!game.Sees(notice)) continue;
        game.Screenshot("payment-failed");
        game.TapTerm("Common/OK");
        game.Run(0.5);
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(StoreTest, APurchaseThatTheBackendMissedIsFinishedOnceAtTheNextStart) {
    const Item pack = FirstOf(ShopItemType::EmeraldPack);
    std::int64_t paidFor = 0;
    for (const Fault fault : {Fault::Offline, Fault::AnswerLost}) {
        game.transport.Break("RedeemReceipt", fault, 1);
        Buy(pack.id, "Pay");
        paidFor += pack.bundledVirtualCurrencies.ValueOr("EM");
        Open();
        game.Run(1);
        EXPECT_EQ(BackendEmeralds(), paidFor);
        EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), paidFor);
    }
    // Its outcome was unknown when the game ended, so the buyer was not told that it failed.
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(StoreTest, ALatePaymentDoesNotAnswerAnotherPurchase) {
    const Item pack = FirstOf(ShopItemType::EmeraldPack);
    Buy(pack.id, "Pay, with a slow payment");
    Buy("starter002", "Pay");
    game.Run(SimulatedPurchasing::DeferredPaymentSeconds + 1);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), BackendEmeralds());
    EXPECT_TRUE(Shop().HasPurchasedIAP(pack.id));
}

TEST_F(StoreTest, WhatIsOwnedForGoodIsRestoredWhenItsListIsLost) {
    Buy("starter002", "Pay");
    ASSERT_TRUE(game.files.Write("PIAPs.json", "{broken"));
    Open();
    EXPECT_TRUE(Shop().HasPurchasedIAP("starter002"));
}

TEST_F(StoreTest, AnArticleWithoutContentsOrPriceIsListedAndCannotBeBought) {
    game.transport.Answer("GetCatalogItems", R"({"Data":{"Catalog":[
        {"ItemId":"bundle_empty","CatalogVersion":"ShopBundles","VirtualCurrencyPrices":{"EM":40}},
        {"ItemId":"bundle_free","CatalogVersion":"ShopBundles",
         "Bundle":{"BundledItems":["Avatar.Hair.001"],"BundledVirtualCurrencies":{"CO":5}}}]}})");
    game.transport.Answer("GetStoreItems", R"({"Data":{"StoreId":"ShopBundlesStore","Store":[
        {"ItemId":"bundle_empty"},{"ItemId":"bundle_free"},{"ItemId":"bundle_unknown"}]}})");
    Open();

    const auto items = Shop().GetStoreItems(StoreConstants::StoreIdBundles);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_TRUE(items[0].bundledItems.empty());
    EXPECT_TRUE(items[0].bundledVirtualCurrencies.empty());
    ASSERT_TRUE(items[0].price);
    EXPECT_EQ(items[0].price->amount, 40);
    EXPECT_THAT(items[1].bundledItems, ElementsAre("Avatar.Hair.001"));
    EXPECT_FALSE(items[1].price);
    EXPECT_FALSE(items[2].price);
    EXPECT_EQ(items[2].shopItemtype, ShopItemType::Bundle);

    for (const char* id : {"bundle_free", "bundle_unknown"})
        Shop().PurchaseItem(id, [this](bool success) { answers.push_back(success); });
    game.Step(2);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_TRUE(game.transport.Sent("PurchaseItem").empty());
}

TEST_F(StoreTest, EmeraldsBuyOnlyWhatTheBackendSeesCovered) {
    const Item coins = FirstOf(ShopItemType::Coins);
    const auto buy = [&](const std::string& id) {
        Shop().PurchaseItem(id, [this](bool success) { answers.push_back(success); });
        game.Step(2);
    };
    buy(coins.id);
    (*game.server)
        ->Admin()
        .GrantCurrency(game.PlayerId(), "EM", static_cast<int>(coins.price->amount));
    buy("no such item");
    buy(coins.id);
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_EQ(BackendEmeralds(), 0);
}

TEST_F(StoreTest, TheStoreWritesItsPricesAsTheDevicesCultureDoes) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.99, "en-GB", "€0.99"},           {0.99, "de-DE", "0,99\u00a0€"},
        {19.99, "en-US", "€19.99"},         {4.5, "de-DE", "4,50\u00a0€"},
        {1299, "de-DE", "1.299,00\u00a0€"}, {1299, "en-IE", "€1,299.00"},
    };
    for (const auto& [amount, culture, text] : cases)
        EXPECT_EQ(SimulatedPurchasing::FormatPrice(amount, culture), text) << culture;
}

TEST_F(StoreTest, AGermanDeviceSeesGermanPricesOnTheArticlesAndThePaymentSheet) {
    game.device.cultureName = "de-DE";
    Open();
    const Item pack = FirstOf(ShopItemType::EmeraldPack);
    const std::string price = pack.price.value_or(Price{}).GetPriceString(true);
    EXPECT_THAT(price, testing::EndsWith("\u00a0€"));
    EXPECT_EQ(price.find('.'), std::string::npos) << price;
    Shop().PurchaseIAP(pack.id, [](bool) {});
    game.Step(2);
    EXPECT_TRUE(game.Sees(price));
}

// The backend takes the price and grants the coins; the answer that says so does not arrive.
TEST_F(StoreTest, APurchaseWhoseAnswerIsLostShowsWhatTheBackendDid) {
    const Item coins = FirstOf(ShopItemType::Coins);
    GiveEmeraldsFor(coins);
    const int coinsBefore = BackendCoins();

    for (const Fault fault : {Fault::AnswerLost, Fault::Garbage}) {
        SCOPED_TRACE(static_cast<int>(fault));
        game.transport.Break("PurchaseItem", fault, 1);
        Shop().PurchaseItem(coins.id, [this](bool success) { answers.push_back(success); });
        game.Run(3);
    }
    // Each goes again with its id until it is answered, and the buyer is told what the backend
    // did: the first was bought once, the second refused, as no emeralds were left.
    game.Run(20);
    EXPECT_THAT(answers, ElementsAre(true, false));
    ExpectBoughtOnceAndShown(coins, coinsBefore);
}

TEST_F(StoreTest, APurchaseOnItsWayWhenTheGameEndsIsShownAtTheNextStart) {
    const Item coins = FirstOf(ShopItemType::Coins);
    GiveEmeraldsFor(coins);
    const int coinsBefore = BackendCoins();
    game.transport.Break("PurchaseItem", Fault::AnswerHeld, 1);
    Shop().PurchaseItem(coins.id, [this](bool success) { answers.push_back(success); });
    game.Run(1);
    game.transport.DropHeld();
    game.Kill();
    Open();
    game.Run(3);
    ExpectBoughtOnceAndShown(coins, coinsBefore);
}

// The loads of the inventory that would show what the backend did are lost to the same fault, in
// the same run or at the next start; the device shows it once a load is answered.
TEST_F(StoreTest, APurchaseWhoseAnswerAndReloadsAreLostIsShownOnceALoadIsAnswered) {
    const Item coins = FirstOf(ShopItemType::Coins);
    for (const bool endsTheGame : {false, true}) {
        SCOPED_TRACE(endsTheGame ? "the game ends" : "the answer is lost");
        GiveEmeraldsFor(coins);
        const int coinsBefore = BackendCoins();
        game.transport.Break("PurchaseItem", endsTheGame ? Fault::AnswerHeld : Fault::AnswerLost,
                             1);
        if (!endsTheGame) game.transport.Break("GetUserInventory", Fault::AnswerLost, 3);
        Shop().PurchaseItem(coins.id, {});
        game.Run(1);
        if (endsTheGame) {
            game.transport.DropHeld();
            game.Kill();
            game.transport.Break("GetUserInventory", Fault::AnswerLost, 3);
            Open();
        }
        game.Run(4 * (BackendClient::TimeoutSeconds + PlayFabInventoryManager::RetrySeconds));
        ExpectBoughtOnceAndShown(coins, coinsBefore);
    }
}

// A load that went before the purchase and is answered after the reload that followed it was lost
// holds the backend from before the purchase; it does not make the reload that is owed.
TEST_F(StoreTest, ALoadOlderThanALostPurchaseStillLeavesItsReloadOwed) {
    const Item coins = FirstOf(ShopItemType::Coins);
    GiveEmeraldsFor(coins);
    const int coinsBefore = BackendCoins();
    game.transport.Break("GetUserInventory", Fault::AnswerHeld, 1);
    game.Get<PlayFabInventoryManager>().LoadInventory(game.Hub().GetSaveGame());
    game.Step(2);
    ASSERT_EQ(game.transport.HeldCount(), 1U);
    game.transport.Break("PurchaseItem", Fault::AnswerLost, 1);
    game.transport.Break("GetUserInventory", Fault::AnswerLost, 1);
    Shop().PurchaseItem(coins.id, {});
    game.Run(1);
    game.transport.ReleaseHeld();
    game.Run(2 * (BackendClient::TimeoutSeconds + PlayFabInventoryManager::RetrySeconds));
    ExpectBoughtOnceAndShown(coins, coinsBefore);
}

// The backend grants the pack, and the answer that says so is lost, or the game ends before it.
TEST_F(StoreTest, AReceiptWithoutItsAnswerIsShownAtOnceAndGrantedOnce) {
    const Item pack = FirstOf(ShopItemType::EmeraldPack);
    const int emeralds = static_cast<int>(pack.bundledVirtualCurrencies.ValueOr("EM"));
    for (const bool endsTheGame : {false, true}) {
        SCOPED_TRACE(endsTheGame ? "the game ends" : "the answer is lost");
        game.transport.Break("RedeemReceipt", endsTheGame ? Fault::AnswerHeld : Fault::AnswerLost,
                             1);
        Buy(pack.id, "Pay");
        if (endsTheGame) {
            game.transport.DropHeld();
            game.Kill();
        }
        // Still open, the purchase is handed over again at the next start.
        Open();
        game.Run(3);
        EXPECT_EQ(BackendEmeralds(), (endsTheGame ? 2 : 1) * emeralds);
        EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds),
                  BackendEmeralds());
    }
}

TEST_F(StoreTest, AReceiptIsShownAtOnceWhoeverWaitedForIt) {
    const Item pack = FirstOf(ShopItemType::EmeraldPack);
    Buy(pack.id, "Pay");
    game.Run(1);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(BackendEmeralds(), pack.bundledVirtualCurrencies.ValueOr("EM"));
    EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), BackendEmeralds());
}

// The device's copy, saved after the backend's, is kept at the next start; the receipt redeemed
// after that save is only on the backend.
TEST_F(StoreTest, AReceiptRedeemedAfterTheLastSaveIsShownAtTheNextStart) {
    const Item pack = FirstOf(ShopItemType::EmeraldPack);
    const int emeralds = static_cast<int>(pack.bundledVirtualCurrencies.ValueOr("EM"));
    game.Hub().Save({}, SaveTarget::LocalOnly);
    Buy(pack.id, "Pay");
    game.Run(1);
    ASSERT_THAT(answers, ElementsAre(true));
    game.Kill();
    Open();
    game.Run(3);
    EXPECT_EQ(BackendEmeralds(), emeralds);
    EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), BackendEmeralds());
}

// Without the next start.
TEST_F(StoreTest, AReceiptWhoseAnswerIsLostIsShownAtOnce) {
    const Item pack = FirstOf(ShopItemType::EmeraldPack);
    game.transport.Break("RedeemReceipt", Fault::AnswerLost, 1);
    Buy(pack.id, "Pay");
    game.Run(3);
    EXPECT_EQ(BackendEmeralds(), pack.bundledVirtualCurrencies.ValueOr("EM"));
    EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), BackendEmeralds());
    // Not told that it failed: the buyer hears of it once the receipt's repeat is answered.
    EXPECT_THAT(answers, testing::IsEmpty());
    game.Run(5);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(BackendEmeralds(), pack.bundledVirtualCurrencies.ValueOr("EM"));
}

// A game whose phone runs a day ahead: its ticket, which lasts a day by the backend's clock, holds
// all the same, so the game logs in once, finds the clock wrong and says so, and the receipt that
// it kept is granted once. With the clock set right, the game plays on.
TEST_F(StoreTest, AClockADayAheadLogsInOnceAndTheKeptReceiptIsGranted) {
    int emeralds = 0;
    ASSERT_NO_FATAL_FAILURE(KeepAReceiptAndEnd(emeralds));

    game.clock.SetUtcNow(game.server->clock.UtcNow() + TimeSpan::FromHours(25));
    game.transport.ForgetSent();
    game.Launch();
    game.Run(60);
    EXPECT_EQ(game.transport.Sent("/Login").size(), 1U);
    EXPECT_NE(FindInScene<PopupSystemTimeNotValid>(), nullptr);
    EXPECT_FALSE(game.Hub().IsPlaySessionValid());
    EXPECT_EQ(BackendEmeralds(), emeralds);
    EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), emeralds);
    EXPECT_TRUE(game.Saved().sentRequests.empty());

    game.clock.SetUtcNow(game.server->clock.UtcNow());
    game.StayAway(TimeSpan::FromSeconds(5));
    game.Run(5);
    EXPECT_TRUE(game.Hub().IsPlaySessionValid());
    EXPECT_EQ(FindInScene<PopupSystemTimeNotValid>(), nullptr);
    EXPECT_EQ(game.transport.Sent("/Login").size(), 1U);
    EXPECT_EQ(BackendEmeralds(), emeralds);
}

// The store is readied once the login holds, also when the ticket was refused while the game
// loaded: a receipt at the head of the line waits for it, and so does every request behind it.
TEST_F(StoreTest, AKeptReceiptGoesOnceTheLoginHoldsAfterARefusedTicket) {
    int emeralds = 0;
    ASSERT_NO_FATAL_FAILURE(KeepAReceiptAndEnd(emeralds));

    // The session's check is the first call after the login: its ticket is refused.
    game.transport.Answer(
        "GetUserData", R"({"ErrorCode": 1011, "ErrorMessage": "The session ticket has expired"})",
        401, 1);
    game.Play();
    game.Run(30);
    EXPECT_TRUE(Shop().IsInitialized());
    EXPECT_EQ(BackendEmeralds(), emeralds);
    EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), emeralds);
    EXPECT_TRUE(game.Saved().sentRequests.empty());
}

TEST_F(StoreTest, BulgariansSeeLevaTooUntilTheTransitionEnds) {
    const Price price{"EUR", 4.99, "4,99 €", CurrencyType::RealMoney};
    game.device.cultureName = "bg-BG";
    game.clock.SetUtcNow(DateTime::Utc(2026, 8, 1));
    EXPECT_EQ(price.GetPriceString(true), "€4,99 <size=65%>лв.</size>9,76");
    game.clock.SetUtcNow(DateTime::Utc(2026, 8, 9));
    EXPECT_EQ(price.GetPriceString(true), "4,99 €");
}

}  // namespace
}  // namespace vusk::test
