/*
 * Plays through visits to the shop and checks what they leave behind: balances on the device and
 * the backend, purchases waiting to be placed, the mode of the map and the popups still open. Most
 * tests go in through the tabs or a promotion and tap on to the confirmation or the payment, while
 * some call the ShopController directly to choose their own costs. Confirmations are often tapped
 * twice in quick succession, to show that a purchase counts once. Restarts, held answers and late
 * requests then show which results last and when they arrive.
 */
#include "backend/shop/items/ShopItemBackendItem.h"
#include "backend/shop/promotions/PopupPromotionRandomAvatar.h"
#include "backend/shop/promotions/PopupSpecialShopOffer.h"
#include "backend/shop/tabs/ShopContentBuildings.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "map/areas/PlayAreasController.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/NavigationGraph.h"
#include "screens/main/MainViewMode.h"
#include "screens/main/ViewNodes.h"
#include "server/backend/BackendAdmin.h"
#include "state/records/UnplacedPurchase.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/backend/shop/ShopFixture.h"
#include "world/buildings/BuildingTools.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk::test {
namespace {

using enum CurrencyType;
using enum ShopItemCategory;

class ShopTest : public ShopFixture {
protected:
    // Goes past the rows and asks the controller for a made-up article, so that a test can set any
    // cost; `bought` rises when the purchase succeeds.
    void Purchase(const Costs& costs) {
        Shop().Purchase(costs, "Thing", false, [this] { ++bought; }, {}, Units, "", {});
    }

    // Returns a copy, as the list it searches is local. The id must be in the loaded store, since
    // the search result is dereferenced without a check.
    Item Article(const std::string& id) {
        const auto items = world.Get<IShop>().GetStoreItems(StoreConstants::StoreIdBundles);
        return *std::ranges::find(items, id, &Item::id);
    }

    int bought = 0;
};

TEST_F(ShopTest, TheFirstBuildingIsFreeAndGoesToTheMapOnce) {
    Open(Buildings);
    EXPECT_TRUE(world.Sees("Free"));
    world.Screenshot("shop-buildings-free");
    Tap(ButtonOf("Firestation"));
    world.Screenshot("shop-confirm-free");
    // Two quick taps on the same confirmation must leave a single entry in the unplaced purchases.
    DoubleTap(world.FindText("Confirm"));

    ASSERT_EQ(world.Saved().unplacedPurchases.size(), 1U);
    EXPECT_EQ(world.Saved().unplacedPurchases[0]->GetBuildingType(), BuildingType::Firestation);
    EXPECT_FALSE(Main().GetShopView()->IsActive());
    EXPECT_EQ(Main().GetMainViewMode(), MainViewMode::SpawnBuilding);
}

TEST_F(ShopTest, AUnitNeedsItsBuildingAndIsChargedOnce) {
    world.AddBuilding(BuildingType::Firestation);
    const UnitsData& truck = *world.Get<GameConfig>().FindUnitData("Rüstwagen");
    world.SetLevel(world.Building(), 1);
    world.AddUnit(world.Building());
    const Costs price = *world.Get<UnitTools>().GetNewUnitCosts(truck, 0);
    Give(Coins, 50000);
    Give(T1, 20);
    Open(Units);
    world.Screenshot("shop-units");
    EXPECT_TRUE(world.Sees("(1/2)"));
    // Only a fire station stands, and this unit belongs to the hospital, so its button stays
    // disabled however many coins there are.
    EXPECT_FALSE(ButtonOf("Rettungswagen")->IsInteractable());

    Tap(ButtonOf("Rüstwagen"));
    world.Screenshot("shop-confirm");
    DoubleTap(world.FindText("Confirm"));
    EXPECT_EQ(Balance(Coins), 50000 - price.Coins());
    EXPECT_EQ(Main().GetMainViewMode(), MainViewMode::SpawnUnit);
    // The unit has been paid for but not placed, so it must come back from the saved game after a
    // restart, or the player would lose it.
    world.Restart();
    ASSERT_EQ(world.Saved().unplacedPurchases.size(), 1U);
    EXPECT_EQ(world.Saved().unplacedPurchases[0]->itemId, "Rüstwagen");
}

// The manager leads to the shop too; what is bought there waits on the map, not behind the manager.
TEST_F(ShopTest, WhatIsBoughtAfterTheManagerIsPlacedOnTheMapAtOnce) {
    world.AddBuilding(BuildingType::Firestation);
    world.SetLevel(world.Building(), 1);
    world.AddUnit(world.Building());
    Give(Coins, 50000);
    Give(T1, 20);
    struct Case {
        ShopItemCategory tab;
        std::string row;
        MainViewMode placing;
    };
    for (const Case& bought : {Case{Buildings, "Policestation", MainViewMode::SpawnBuilding},
                               Case{Units, "Rüstwagen", MainViewMode::SpawnUnit}}) {
        auto& navigation = world.Get<NavigationGraph>();
        navigation.GoTo(ViewNodes::Manager);
        Settle();
        Open(bought.tab);
        Tap(ButtonOf(bought.row));
        DoubleTap(world.FindText("Confirm"));
        world.Run(1);
        EXPECT_EQ(navigation.ActiveNode(), ViewNodes::Map) << bought.row;
        EXPECT_EQ(Main().GetMainViewMode(), bought.placing) << bought.row;
        // Leaves the placing mode without placing anything. The next round then starts from the
        // normal mode, and both purchases are still waiting when they are counted after the loop.
        Main().ChangeToNormal();
    }
    EXPECT_EQ(world.Saved().unplacedPurchases.size(), 2U);
}

TEST_F(ShopTest, AUnitIsUpgradedWithoutTheShopEverBeingOpened) {
    world.AddUnit(world.AddBuilding(BuildingType::Firestation));
    const UnitsData& truck = *world.Get<GameConfig>().FindUnitData("Rüstwagen");
    Give(Coins, 50000);
    Give(T1, 20);
    // Goes straight to the upgrade page with no Open before it, so the page can't count on
    // anything that opening a tab would have set up.
    Main().GetShopView()->ShowUpgradeUnit(truck, 0);
    Settle();
    TapText("Upgrade");
    TapText("Confirm");
    EXPECT_TRUE(world.Get<UnitUpgradeTools>().IsUnitUpgradeInProgress(&truck, 0));
    EXPECT_LT(Balance(Coins), 50000);
}

TEST_F(ShopTest, EveryUnitCanBeScrolledIntoView) {
    Main().OpenShop(Units, HowShopWasEntered::EmptyParkingLot);
    // Just two steps in place of Settle, so that the scroll below is asked for while the shop is
    // still opening and must not get lost.
    world.Step(2);
    ShopView& view = *Main().GetShopView();
    view.ScrollUnitsTo(BuildingType::Hospital);  // As early as the map screen's panels ask.
    Settle();
    EXPECT_TRUE(view.IsVisibleInScrollView(Row("Rettungswagen")));
    for (const UnitsData& unit : world.Get<GameConfig>().units) {
        view.ScrollToUnit(&unit);
        world.Run(0.3);
        EXPECT_TRUE(view.IsVisibleInScrollView(Row(unit.unitname))) << unit.unitname;
    }
}

TEST_F(ShopTest, AShortfallIsPaidWithEmeraldsOnce) {
    Give(Coins, 700);
    Give(T1, 1);
    Give(EMeralds, 500);
    Purchase({{Coins, 1000}, {T1, 2}});
    Purchase({{Coins, 1}});  // The same frame: ignored.
    Settle();
    world.Screenshot("shop-shortfall");
    // The price is 1000 coins and 2 T1 against 700 and 1 in hand, which leaves 300 coins and 1 T1
    // to convert. The cost is worked out before the tap, for comparison with what is taken.
    const std::int64_t emeralds = world.Hub().ConvertToEmeraldCost({{Coins, 300}, {T1, 1}});
    DoubleTap(world.FindItem("payWithEmeralds"));

    // One purchase in spite of the double tap: the player's own coins and T1 go down to zero, and
    // emeralds cover just the rest.
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Balance(Coins), 0);
    EXPECT_EQ(Balance(T1), 0);
    EXPECT_EQ(Balance(EMeralds), 500 - emeralds);
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(ShopTest, WithoutEmeraldsTheShortfallLeadsToTheirTab) {
    Purchase({{Coins, 1000}});
    Settle();
    // No emeralds were given, so this button can't pay and leads to a dialog that offers the way
    // to the shop instead.
    Tap(world.FindItem("payWithEmeralds"));
    world.Screenshot("shop-no-emeralds");
    TapText("Go to shop");
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(world.Sees("Best deal"));
}

TEST_F(ShopTest, NothingIsBoughtWhenTheBalanceFellWhileAsking) {
    Give(Coins, 100);
    Purchase({{Coins, 100}});
    Settle();
    // The question was put with 100 coins in hand. Taking one while it is open leaves 99 against a
    // price of 100, so the balance has to be checked again on confirming, and the 99 must stay
    // untouched.
    world.Hub().Consume({{Coins, 1}});
    TapText("Confirm");
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Balance(Coins), 99);
}

TEST_F(ShopTest, TheTutorialTakesWhatThereIs) {
    Give(Coins, 60);
    world.Saved().isTutorial3Finished = false;
    Purchase({{Coins, 100}});
    // Checked with no settling and no confirmation: during the tutorial the purchase completes
    // within the call, and takes the 60 coins there are out of the 100 asked.
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Balance(Coins), 0);
}

TEST_F(ShopTest, ARelocatedBuildingIsPlacedFirstAndBringsOnlyItsOwnUnits) {
    const UnitsData& truck = *world.Get<GameConfig>().FindUnitData("Rüstwagen");
    Shop().AddToInventory(truck, InventoryAddReason::Purchase, 0);
    const auto moved = Shop().AddToInventory(truck, InventoryAddReason::BuildingRelocate, 0);
    const auto building =
        Shop().AddToInventory(BuildingType::Firestation, InventoryAddReason::BuildingRelocate, 0);
    const auto homeless = Shop().AddToInventory(truck, InventoryAddReason::Purchase, 7);

    // The building was added after two trucks, yet it comes first: the units that move with it
    // need it to stand before they can be placed.
    EXPECT_EQ(Shop().GetUnplacedPurchase(0), building);
    EXPECT_EQ(Shop().GetUnplacedPurchase(3), homeless);
    Shop().RemovePurchaseFromList(building);
    // Of the three trucks only `moved` was added for the relocation. The one bought with the same
    // 0 and the one added with 7 must not be swept along with the building.
    EXPECT_EQ(Shop().FindUnitsLinkedToRelocatedBuilding(0), std::vector{moved});
}

TEST_F(ShopTest, TheNewAreaPageLiesBetweenTheLastAreaAndTheFirst) {
    world.AddBuilding(BuildingType::Firestation);
    Open(Buildings);
    world.Screenshot("shop-buildings");
    Tap(world.FindItem("nextArea"));
    EXPECT_TRUE(world.Sees("Buy a new area"));
    Tap(world.FindItem("previousArea"));
    EXPECT_FALSE(world.Sees("Buy a new area"));

    // Going back from the first area wraps round to the new area's page, so with a single area
    // both arrows lead there.
    Tap(world.FindItem("previousArea"));
    TapText("Choose a place");
    // No building has been chosen yet, so the button must not start the search for a place; it
    // does so once the hospital is picked.
    EXPECT_FALSE(world.Get<PlayAreasController>().IsAreaSpawnMode());
    Tap(world.FindItem("chooseHospital"));
    world.Screenshot("shop-new-area");
    TapText("Choose a place");
    EXPECT_TRUE(world.Get<PlayAreasController>().IsAreaSpawnMode());
    EXPECT_FALSE(Main().GetShopView()->IsActive());
}

TEST_F(ShopTest, TheDailyBundleIsClaimedOnceADay) {
    world.Hub().ConfirmLegalPolicies();  // No ad loads before that.
    Open(Bundles);
    ASSERT_TRUE(world.RunUntil([&] { return ButtonOf("dailyfreebundle001")->IsInteractable(); }));
    world.Screenshot("shop-bundles");
    const DateTime reset = world.Saved().dailyFreeBundleResetTimeUtc;
    // The reset is stored in UTC but falls at 3 o'clock on the device's clock. With an offset of
    // two hours, for example, it is stored as 1 o'clock, and adding the offset gives 3 again.
    EXPECT_EQ((reset + Time::DeviceUtcOffset()).Hour(), 3);
    const double topRow = Row("dailyfreebundle001").y();

    Tap(ButtonOf("dailyfreebundle001"));
    TapText("Watch to the end");
    world.Run(3);
    EXPECT_EQ(Balance(EMeralds), world.Get<GameConfig>().DailyFreeBundleEMeralds());
    EXPECT_FALSE(Row("dailyfreebundle001").IsActive());
    // The claimed row is hidden and leaves no gap: the next one moves up to the position noted
    // before the claim.
    EXPECT_EQ(Row("starter002").y(), topRow);

    world.Restart();
    Settle();
    EXPECT_FALSE(world.Saved().hasUnclaimedDailyFreeBundle);
    // The restart before this one stays within the same day and must not renew the bundle. A full
    // day on, the next 3 o'clock has passed, whatever the hour at which the test runs.
    world.Restart(TimeSpan::FromDays(1));
    Settle();
    EXPECT_TRUE(world.Saved().hasUnclaimedDailyFreeBundle);
}

// The claim goes before any save holds it. Sent as the game ends, it may reach the backend once its
// ticket has run out, which pays nothing then: the saved game offers the bundle again.
TEST_F(ShopTest, ADailyBundleThatTheBackendRefusedAfterACrashIsOfferedAgain) {
    world.Hub().ConfirmLegalPolicies();
    // Fixes the state that the game returns to after Kill: a save from before the claim, with the
    // bundle still on offer.
    world.Hub().Save({}, SaveTarget::LocalOnly);
    Open(Bundles);
    ASSERT_TRUE(world.RunUntil([&] { return ButtonOf("dailyfreebundle001")->IsInteractable(); }));
    world.transport.Break("VerifyRewardFunction", Fault::ArrivesLate, 1);
    Tap(ButtonOf("dailyfreebundle001"));
    TapText("Watch to the end");
    ASSERT_EQ(world.transport.OnTheirWay().size(), 1U);
    world.Kill();
    // Done while the claim is still on its way, so that it arrives with a ticket that no longer
    // holds and is refused.
    world.server->Admin().ExpireTokens();
    world.Play();
    // The late claim has to land before the balances are read; otherwise the zeros below would
    // hold simply because nothing had arrived yet.
    ASSERT_TRUE(world.RunUntil([&] { return world.transport.OnTheirWay().empty(); }, 60));

    EXPECT_EQ(world.server->Admin().Balance(world.PlayerId(), "EM"), 0);
    EXPECT_EQ(Balance(EMeralds), 0);
    world.WaitForMap();
    Open(Bundles);
    ASSERT_TRUE(world.RunUntil([&] { return ButtonOf("dailyfreebundle001")->IsInteractable(); }));
    Tap(ButtonOf("dailyfreebundle001"));
    TapText("Watch to the end");
    world.Run(3);
    const int bundle = world.Get<GameConfig>().DailyFreeBundleEMeralds();
    EXPECT_EQ(world.server->Admin().Balance(world.PlayerId(), "EM"), bundle);
    EXPECT_EQ(Balance(EMeralds), bundle);
}

TEST_F(ShopTest, ABundleAndVIPOutlastARestart) {
    Open(Bundles);
    Tap(ButtonOf("starter002"));
    // While the payment for one article is open, the others can't be bought.
    EXPECT_FALSE(ButtonOf("vip001")->IsInteractable());
    EXPECT_TRUE(world.Sees("No money moves."));
    world.Screenshot("shop-payment-sheet");
    TapText("Decline the payment");
    EXPECT_EQ(Balance(EMeralds), 0);
    EXPECT_TRUE(world.Sees("Payment did not go through"));
    TapText("OK");

    for (const char* id : {"starter002", "vip001"}) {
        Tap(ButtonOf(id));
        TapText("Pay");
    }
    // The first round checks what is there right after paying, the second what is there after a
    // restart.
    for (int launch = 0; launch < 2; ++launch) {
        // 250 from starter002, as AnOfferClosedBeforeTheBackendAnswersIsStillGranted shows on its
        // own, and the remaining 100 from vip001.
        EXPECT_EQ(Balance(EMeralds), 350);
        EXPECT_TRUE(world.Hub().IsVIP());
        EXPECT_TRUE(world.Saved().inventory.HasDurableItem("Avatar.Headgear.024"));
        EXPECT_FALSE(Row("starter002").IsActive());
        world.Restart();
        world.WaitForMap();
        Open(Bundles);
    }
}

TEST_F(ShopTest, AnAvatarBoughtInItsPromotionLeavesTheTab) {
    Give(EMeralds, 100);
    Open(Avatar);
    world.Screenshot("shop-avatars");
    auto* popup = world.Get<PopupHelper>().ShowPromotionRandomAvatar();
    popup->Offer(Article("avatars001"));
    Settle();
    world.Screenshot("shop-promotion-avatar");
    Tap(world.FindItem("buy"));
    TapText("Cancel");
    // Cancelling the confirmation returns to the promotion and doesn't close it, so the avatar can
    // still be bought from there.
    ASSERT_TRUE(IsPopupOpen());

    Tap(world.FindItem("buy"));
    DoubleTap(world.FindText("Confirm"));
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_EQ(Balance(EMeralds), 40);
    // The avatar costs 60 of the 100 emeralds. Equal balances show that the backend charged it as
    // well, and once, though Confirm was tapped twice.
    EXPECT_EQ((*world.server)->Admin().Balance(world.PlayerId(), "EM"), 40);
    EXPECT_FALSE(Row("avatars001").IsActive());
}

TEST_F(ShopTest, AStoreThatLoadsLateIsStillListed) {
    // Holds the store's answer during the restart, so that the map is reached and the shop opened
    // with no articles loaded.
    world.transport.Break("GetStoreItems", Fault::AnswerHeld, 1);
    world.Restart();
    world.WaitForMap();
    Open(Bundles);
    Open(Currencies);
    world.Run(2);
    world.Screenshot("shop-no-store");
    TapText("OK");
    // Two tabs were opened without a store, yet a single OK clears the notice: it must not pile up
    // with each tab.
    EXPECT_FALSE(IsPopupOpen());

    world.transport.ReleaseHeld();
    Settle();
    TapText("Bundles");
    const auto ids = Main().GetShopView()->GetShopContent(Bundles).FindItemIds();
    // Compared as a whole list, so the order of the rows counts as well as which articles are
    // there.
    EXPECT_EQ(ids, (std::vector<std::string>{"dailyfreebundle001", "starter002", "vip001", "vip003",
                                             "vip006", "bundle001"}));
}

TEST_F(ShopTest, AnOfferClosedBeforeTheBackendAnswersIsStillGranted) {
    world.Get<PopupHelper>().ShowPopupSpecialShopOffer()->Offer(Article("starter002"));
    Settle();
    world.transport.Break("Receipt", Fault::AnswerHeld, 1);
    Tap(world.FindItem("buy"));
    TapText("Pay");
    // Closes the offer after paying but before the receipt is answered. The grant must not depend
    // on the popup, which is gone by the time the answer is released.
    world.PressBack();
    Settle();
    ASSERT_FALSE(IsPopupOpen());
    ASSERT_EQ(Balance(EMeralds), 0);
    world.transport.ReleaseHeld();
    Settle();
    EXPECT_EQ(Balance(EMeralds), 250);
}

TEST_F(ShopTest, ASiblingGamesPromotionLeadsToItsPageOnlyWhenItHasOne) {
    auto& popups = world.Get<PopupHelper>();
    popups.ShowCrosspromotionTALQ();
    popups.ShowCrosspromotionZERD();
    // Both promotions were asked for at once and come up one after the other, so each round closes
    // one and finds the next.
    for (int i = 0; i < 2; ++i) {
        Settle();
        ASSERT_TRUE(IsPopupOpen());
        EXPECT_FALSE(world.Sees("Open its page"));
        world.PressBack();
    }

    world.server->Admin().SetTitleData("CrosspromotionZERDSteamLink", "https://zerd.test/page");
    // Loads the title data again, as the link was set on the backend after the game had started.
    world.Get<ITitleData>().Load();
    Settle();
    popups.ShowCrosspromotionZERD();
    Settle();
    DoubleTap(world.FindText("Open its page"));
    // A single entry: the second of the two quick taps must not open the page again.
    EXPECT_EQ(world.device.openedUrls, std::vector<std::string>{"https://zerd.test/page"});
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(ShopTest, ThePromotionsLeadToTheirPlaceInTheShop) {
    world.Get<PopupHelper>().ShowPromotionVIP();
    Settle();
    DoubleTap(world.FindText("Go to shop"));
    EXPECT_FALSE(IsPopupOpen());
    ASSERT_TRUE(Main().GetShopView()->IsActive());
    EXPECT_TRUE(Row("vip001").isVisible());
    // Leaves the shop, so that finding it open further down can only be the second promotion's
    // doing.
    world.PressBack();
    Settle();

    world.Get<PopupHelper>().ShowNewAreaAvailable();
    Settle();
    TapText("Go to shop");
    world.Run(1);
    EXPECT_FALSE(IsPopupOpen());
    ASSERT_TRUE(Main().GetShopView()->IsActive());
    EXPECT_TRUE(Main().GetShopView()->ContentBuildings().IsBuildNewArea());
}

TEST_F(ShopTest, AnArticleWithoutAPriceShowsNoneAndCannotBeBought) {
    Open(Bundles);
    // Casting to a reference throws if the row is of another type, so the test can't go on with
    // the wrong one.
    auto& row = dynamic_cast<ShopItemBackendItem&>(Row("starter002"));
    Item priceless = row.GetItem();
    // Only the copy loses its price; SetItem then hands it to the row, which must show the change
    // without the shop being opened again.
    priceless.price.reset();
    row.SetItem(priceless);
    Settle();
    EXPECT_FALSE(world.Sees("€2.99"));
    EXPECT_FALSE(ButtonOf("starter002")->IsInteractable());
    // 1e30 is far beyond a 64-bit integer, which ends near 9.2e18. The comparison must not squeeze
    // the amount into one, or the result could come out as affordable.
    EXPECT_FALSE(row.CanAfford(
        Price{.currency = "EM", .amount = 1e30, .currencyType = CurrencyType::EMeralds}));
}

TEST_F(ShopTest, AnAccountIsSuggestedOnce) {
    world.Saved().isOptionalRegistrationHintShown = false;
    Open(Buildings);
    TapText("Resources");
    world.Screenshot("shop-account");
    TapText("Not now");
    world.Screenshot("shop-currencies");
    TapText("Bundles");
    // Turning the suggestion down has to last: changing to another tab must not bring it up again.
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(ShopTest, EveryTabAndPromotionShowsInGerman) {
    world.AddUnit(world.AddBuilding(BuildingType::Firestation));
    Localization::SetCurrentLanguage("German");
    for (const ShopItemCategory category : {Bundles, Buildings, Units, Currencies}) {
        Open(category);
        world.Screenshot(fmt::format("shop-de-{}", category));
        // Terms are looked up by keys such as Shop/ChoosePlace, so a key seen on the screen means
        // that a text is missing.
        EXPECT_FALSE(world.Sees("Shop/")) << EnumName(category);
    }
    auto& popups = world.Get<PopupHelper>();
    popups.ShowPopupSpecialShopOffer()->Offer(Article("starter002"));
    popups.ShowPromotionVIP();
    popups.ShowNewAreaAvailable();
    popups.ShowCrosspromotionTALQ();
    popups.ShowCrosspromotionZERD();
    // One round for each of the five popups requested above; the count has to change along with
    // that list, as the last check expects none to be left.
    for (int i = 0; i < 5; ++i) {
        Settle();
        ASSERT_TRUE(IsPopupOpen());
        world.Screenshot(fmt::format("shop-de-promotion-{}", i));
        world.PressBack();
    }
    Settle();
    EXPECT_FALSE(IsPopupOpen());
}

}  // namespace
}  // namespace vusk::test
