#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopItemCategory.h"
#include "map/areas/PlayAreasController.h"
#include "tests/screens/main/MainViewFixture.h"

namespace vusk::test {
namespace {

class ShopNewAreaTest : public MainViewFixture {
protected:
    /// Gives the player the new area's price, less a shortfall of coins, and buys it with a
    /// hospital, up to choosing its place; returns the price.
    Costs BuyANewAreaUpToItsPlace(std::int64_t coinsShort = 0) {
        const Costs price = Get<PlayAreasController>().GetNewPlayAreaCost();
        for (const auto& [currency, amount] : price.Values())
            Saved().inventory.SetVirtualCurrency(currency, amount);
        Saved().inventory.SetVirtualCurrency(CurrencyType::Coins, price.Coins() - coinsShort);
        View().OpenShop(ShopItemCategory::Buildings, HowShopWasEntered::MainButton);
        Wait();
        Tap(FindItem("nextArea"));
        Wait();
        Tap(FindItem("chooseHospital"));
        TapTerm("Shop/ChoosePlace");
        return price;
    }
};

TEST_F(ShopNewAreaTest, ItIsPaidForOncePlacedAndBeginsWithTheChosenBuilding) {
    const Costs price = BuyANewAreaUpToItsPlace();
    TapMap(At(5000, 0));
    TapTerm("Common/Confirm");
    EXPECT_EQ(Saved().inventory.GetCurrencyAmount(CurrencyType::Coins), price.Coins());

    geocoder.Answer();
    Wait();
    EXPECT_EQ(Saved().inventory.GetCurrencyAmount(CurrencyType::Coins), 0);
    EXPECT_EQ(Get<PlayAreasController>().MergedPlayAreasCount(), 2);
    ASSERT_EQ(Saved().buildings.size(), 2U);
    EXPECT_EQ(Saved().buildings[1]->buildingType, BuildingType::Hospital);
    EXPECT_TRUE(Saved().unplacedPurchases.empty());
    EXPECT_EQ(CurrentMode(), Mode::Normal);
}

// The place comes first, and only then the price: coins that fall short are offered for emeralds,
// and nothing is founded before they are paid.
TEST_F(ShopNewAreaTest, CoinsThatFallShortAreOfferedForEmeraldsOnceThePlaceIsChosen) {
    const Costs price = BuyANewAreaUpToItsPlace(1000);
    Saved().inventory.SetVirtualCurrency(CurrencyType::EMeralds, 10000);
    EXPECT_EQ(CurrentMode(), Mode::RequestNewPlayArea);
    TapMap(At(5000, 0));
    TapTerm("Common/Confirm");
    geocoder.Answer();
    Wait();
    QQuickItem* pay = FindItem("payWithEmeralds");
    ASSERT_TRUE(pay && pay->isVisible());
    Screenshot("new-area-shortfall");
    EXPECT_EQ(Get<PlayAreasController>().MergedPlayAreasCount(), 1);
    EXPECT_EQ(Saved().buildings.size(), 1U);

    const std::int64_t emeralds = Hub().ConvertToEmeraldCost({{CurrencyType::Coins, 1000}});
    Tap(pay);
    Wait();
    EXPECT_EQ(Get<PlayAreasController>().MergedPlayAreasCount(), 2);
    EXPECT_EQ(Saved().buildings.size(), 2U);
    EXPECT_EQ(Saved().inventory.GetCurrencyAmount(CurrencyType::Coins), 0);
    EXPECT_EQ(Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), 10000 - emeralds);
    EXPECT_GT(price.Coins(), 1000);
}

TEST_F(ShopNewAreaTest, ItsRowsTellWhichBuildingsCanBeUpgradedThere) {
    BuyANewAreaUpToItsPlace();
    // Inside the home area's locked zone first: the player is told so, and may try again.
    TapMap(At(150, 100));
    TapTerm("Common/Confirm");
    geocoder.Answer();
    Wait(0.3);
    EXPECT_TRUE(Sees("This part of the map is locked."));
    EXPECT_EQ(CurrentMode(), Mode::RequestNewPlayArea);
    TapMap(At(5000, 0));
    TapTerm("Common/Confirm");
    geocoder.Answer();
    Wait();
    ASSERT_EQ(Get<PlayAreasController>().MergedPlayAreasCount(), 2);

    // The shop sells for the new area, which has the hospital and no fire station.
    for (const std::string language : {"English", "German"}) {
        Localization::SetCurrentLanguage(language);
        View().OpenShop(ShopItemCategory::Buildings, HowShopWasEntered::MainButton);
        Wait();
        ASSERT_EQ(Get<ShopController>().SelectedPlayArea(), 1);
        const bool isGerman = language == "German";
        EXPECT_TRUE(Sees(isGerman ? "Zum Verbessern in einem anderen Gebiet antippen"
                                  : "Tap it in another of your areas to upgrade it"));
        EXPECT_TRUE(Sees(isGerman ? "Zum Verbessern auf der Karte antippen"
                                  : "Tap it on the map to upgrade it"));
        Screenshot(isGerman ? "shop-second-area-de" : "shop-second-area");
        PressBack();
        Wait();
    }
    Localization::SetCurrentLanguage("English");
}

}  // namespace
}  // namespace vusk::test
