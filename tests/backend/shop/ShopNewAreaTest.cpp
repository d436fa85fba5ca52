#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopItemCategory.h"
#include "map/areas/PlayAreasController.h"
#include "tests/screens/main/MainViewFixture.h"

namespace vusk::test {
namespace {

using ShopNewAreaTest = MainViewFixture;

TEST_F(ShopNewAreaTest, ItIsPaidForOncePlacedAndBeginsWithTheChosenBuilding) {
    const Costs price = Get<PlayAreasController>().GetNewPlayAreaCost();
    for (const auto& [currency, amount] : price.Values())
        Saved().inventory.SetVirtualCurrency(currency, amount);
    View().OpenShop(ShopItemCategory::Buildings, HowShopWasEntered::MainButton);
    Wait();
    Tap(FindItem("nextArea"));
    Wait();
    Tap(FindItem("chooseHospital"));
    TapTerm("Shop/ChoosePlace");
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

}  // namespace
}  // namespace vusk::test
