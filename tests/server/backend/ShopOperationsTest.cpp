#include <SQLiteCpp/Database.h>

#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

using Code = BackendErrorCode;

class ShopOperationsTest : public testing::Test {
protected:
    /// As the game buys: at the catalog's first price.
    api::PurchaseItemRequest Order(const api::CatalogItem& item) const {
        const auto& [currency, price] = *item.virtualCurrencyPrices.begin();
        return {item.itemId, item.catalogVersion, "ShopBundlesStore", currency,
                static_cast<int>(price)};
    }

    const api::CatalogItem& Item(const std::string& id) const {
        return *std::ranges::find(catalog, id, &api::CatalogItem::itemId);
    }

    int Balance(const std::string& code) { return server.Admin().Balance(ann.playerId, code); }

    TestServer server;
    TestCaller ann{server};
    const std::vector<api::CatalogItem> catalog =
        ann.Ask(api::GetCatalogItemsRequest{"ShopBundles"}).catalog;
};

TEST_F(ShopOperationsTest, EverythingInTheStoreCanBeBoughtAndHandsOverItsContents) {
    server.Admin().GrantCurrency(ann.playerId, "EM", 1'000'000);
    const auto store = ann.Ask(api::GetStoreItemsRequest{"ShopBundlesStore"}).store;
    ASSERT_FALSE(store.empty());
    for (const auto& offer : store) {
        SCOPED_TRACE(offer.itemId);
        const api::CatalogItem& item = Item(offer.itemId);
        const auto order = Order(item);
        const bool isForMoney = order.virtualCurrency == "RM";

        auto expected = server.Admin().Inventory(ann.playerId).virtualCurrency;
        if (!isForMoney) expected[order.virtualCurrency] -= order.price;
        for (const auto& [code, amount] : item.bundle.value().bundledVirtualCurrencies)
            expected[code] += static_cast<int>(amount);

        const auto owned =
            isForMoney ? ann.Ask(api::RedeemReceiptRequest{item.itemId, item.itemId, "paid"})
                       : ann.Ask(order);
        const auto holds = [&](const std::string& id) {
            return std::ranges::count(owned.inventory, id, &api::ItemInstance::itemId) == 1;
        };
        EXPECT_EQ(owned.virtualCurrency, expected);
        EXPECT_TRUE(std::ranges::all_of(item.bundle->bundledItems, holds));
        EXPECT_EQ(holds(item.itemId), !item.consumable);
    }
}

TEST_F(ShopOperationsTest, ARefusedPurchaseCostsNothing) {
    const auto order = Order(Item("avatars001"));
    auto haggled = order;
    --haggled.price;
    EXPECT_EQ(ann.ErrorOf(order).code, Code::InsufficientFunds);

    server.Admin().GrantCurrency(ann.playerId, "EM", 3 * order.price);
    EXPECT_EQ(ann.ErrorOf(haggled).code, Code::WrongPrice);
    EXPECT_EQ(ann.ErrorOf(Order(Item("emeralds001"))).code, Code::WrongPrice);
    EXPECT_EQ(ann.ErrorOf(api::RedeemReceiptRequest{order.itemId, "1", "paid"}).code,
              Code::NotFound);
    EXPECT_EQ(ann.ErrorOf(api::RedeemReceiptRequest{"emeralds001", "1", ""}).code,
              Code::InvalidReceipt);
    ann.Ask(order);
    EXPECT_EQ(ann.ErrorOf(order).code, Code::AlreadyOwned);
    EXPECT_EQ(Balance("EM"), 2 * order.price);
}

TEST_F(ShopOperationsTest, ATransactionIsGrantedOnceWhoeverRepeatsIt) {
    const api::RedeemReceiptRequest receipt{"emeralds001", "transaction", "paid"};
    const int emeralds = ann.Ask(receipt).virtualCurrency["EM"];
    EXPECT_GT(emeralds, 0);
    server.Restart();
    EXPECT_EQ(ann.Ask(receipt).virtualCurrency["EM"], emeralds);
    EXPECT_EQ(TestCaller(server, "other").Ask(receipt).virtualCurrency["EM"], 0);
}

/// A game sends a subtraction again until it is answered: one with an id is carried out once, and
/// every repeat, also after a restart and a purchase between, gets the first answer. Another
/// player's id is his own, and a subtraction without an id, from an older game, goes each time.
TEST_F(ShopOperationsTest, ASubtractionIsCarriedOutOncePerId) {
    server.Admin().GrantCurrency(ann.playerId, "CO", 1000);
    const api::SubtractVirtualCurrencyRequest spend{
        .virtualCurrency = "CO", .amount = 300, .requestId = "spend-1"};
    const auto first = ann.Ask(spend);
    EXPECT_EQ(first.virtualCurrency, "CO");
    EXPECT_EQ(first.balance, 700);

    server.Admin().GrantCurrency(ann.playerId, "CO", 50);
    server.Restart();
    for (int repeat = 0; repeat < 2; ++repeat) {
        const auto again = ann.Ask(spend);
        EXPECT_EQ(again.virtualCurrency, "CO");
        EXPECT_EQ(again.balance, 700);
    }
    EXPECT_EQ(Balance("CO"), 750);

    EXPECT_EQ(ann.Ask(api::SubtractVirtualCurrencyRequest{
                          .virtualCurrency = "CO", .amount = 300, .requestId = "spend-2"})
                  .balance,
              450);
    for (const int balance : {400, 350})
        EXPECT_EQ(
            ann.Ask(api::SubtractVirtualCurrencyRequest{.virtualCurrency = "CO", .amount = 50})
                .balance,
            balance);

    TestCaller bob(server, "bobs-phone");
    server.Admin().GrantCurrency(bob.playerId, "CO", 400);
    EXPECT_EQ(bob.Ask(spend).balance, 100);
    EXPECT_EQ(Balance("CO"), 350);
}

/// A refusal changes nothing, so its repeat is tried again; and an id that no game makes is
/// refused.
TEST_F(ShopOperationsTest, ARefusedSubtractionIsTriedAgainWithItsId) {
    server.Admin().GrantCurrency(ann.playerId, "CO", 100);
    const api::SubtractVirtualCurrencyRequest spend{
        .virtualCurrency = "CO", .amount = 300, .requestId = "spend-1"};
    EXPECT_EQ(ann.ErrorOf(spend).code, Code::InsufficientFunds);
    server.Admin().GrantCurrency(ann.playerId, "CO", 300);
    EXPECT_EQ(ann.Ask(spend).balance, 100);
    EXPECT_EQ(ann.Ask(spend).balance, 100);

    auto longId = spend;
    longId.requestId = std::string(129, 'x');
    EXPECT_EQ(ann.ErrorOf(longId).code, Code::InvalidRequest);
    EXPECT_EQ(Balance("CO"), 100);
}

/// Every request may carry an id: the first answer of each player's id is kept, also across a
/// restart, and a repeat is answered with it, whatever changed between. Only what was carried out
/// is kept, another player's id is his own, a request without an id goes each time, and an id is
/// not taken for another kind of call.
TEST_F(ShopOperationsTest, ARequestWithAnIdIsCarriedOutOncePerPlayer) {
    auto order = Order(Item("coins001"));
    ASSERT_EQ(order.virtualCurrency, "EM");
    order.requestId = "purchase-1";
    EXPECT_EQ(ann.ErrorOf(order).code, Code::InsufficientFunds) << "a refusal is not kept";
    server.Admin().GrantCurrency(ann.playerId, "EM", 3 * order.price);
    auto first = ann.Ask(order);
    EXPECT_EQ(first.virtualCurrency["EM"], 2 * order.price);
    const int coins = Balance("CO");
    EXPECT_GT(coins, 0);

    server.Admin().GrantCurrency(ann.playerId, "CO", 7);
    server.Restart();
    for (int repeat = 0; repeat < 2; ++repeat)
        EXPECT_EQ(ann.Ask(order).virtualCurrency, first.virtualCurrency);
    EXPECT_EQ(Balance("EM"), 2 * order.price);
    EXPECT_EQ(Balance("CO"), coins + 7);

    auto withoutId = order;
    withoutId.requestId.clear();
    ann.Ask(withoutId);
    EXPECT_EQ(Balance("EM"), order.price);

    const auto swap = [](TestCaller& caller) {
        auto call = caller.FunctionCall(
            "ChangeChallengeFunction",
            {{"isDaily", true}, {"oldChallengeId", "none"}, {"newChallengeId", "none"}});
        call.requestId = "purchase-1";
        return caller.ErrorOf(call).code;
    };
    EXPECT_EQ(swap(ann), Code::InvalidRequest) << "the id is that of a purchase";

    TestCaller bob(server, "bobs-phone");
    server.Admin().GrantCurrency(bob.playerId, "EM", order.price);
    EXPECT_EQ(bob.Ask(order).virtualCurrency["EM"], 0);
    EXPECT_EQ(Balance("EM"), order.price);
    EXPECT_EQ(swap(bob), Code::InvalidRequest);

    auto named = order;
    named.requestId = std::string(129, 'x');
    EXPECT_EQ(ann.ErrorOf(named).code, Code::InvalidRequest);
    EXPECT_EQ(Balance("EM"), order.price);
}

/// A server of an older version kept the first answers of subtractions in a table of their own; a
/// game may send one of them again to the newer server.
TEST_F(ShopOperationsTest, ASubtractionKeptByAnOlderServerIsAnsweredAsBefore) {
    server.Admin().GrantCurrency(ann.playerId, "CO", 1000);
    {
        SQLite::Database file((server.options.dataFolder / "backend.sqlite").string(),
                              SQLite::OPEN_READWRITE);
        file.exec(
            "CREATE TABLE subtractions (player TEXT REFERENCES players ON DELETE CASCADE, "
            "request TEXT, currency TEXT NOT NULL, balance INTEGER NOT NULL, PRIMARY KEY "
            "(player, request)) WITHOUT ROWID");
        SQLite::Statement kept(file, "INSERT INTO subtractions VALUES (?, 'old-spend', 'CO', 640)");
        kept.bind(1, ann.playerId);
        kept.exec();
    }
    server.Restart();
    const api::SubtractVirtualCurrencyRequest spend{
        .virtualCurrency = "CO", .amount = 300, .requestId = "old-spend"};
    const auto answer = ann.Ask(spend);
    EXPECT_EQ(answer.virtualCurrency, "CO");
    EXPECT_EQ(answer.balance, 640);
    EXPECT_EQ(Balance("CO"), 1000);
    server.Restart();
    EXPECT_EQ(ann.Ask(spend).balance, 640);
    EXPECT_EQ(Balance("CO"), 1000);
}

TEST_F(ShopOperationsTest, VipMonthsAddUpAndRunOut) {
    ann.Ask(api::RedeemReceiptRequest{"vip003", "1", "paid"});
    const auto items = ann.Ask(api::RedeemReceiptRequest{"vip001", "2", "paid"}).inventory;
    const DateTime end = server.clock.UtcNow().AddDays(4 * 30);
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].itemId, "VIP.1Month");
    EXPECT_EQ(items[0].expiration, end);

    server.clock.SetUtcNow(end);
    EXPECT_TRUE(server.Admin().Inventory(ann.playerId).inventory.empty());
}

}  // namespace
}  // namespace vusk::test
