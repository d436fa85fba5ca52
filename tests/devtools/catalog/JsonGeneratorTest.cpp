#include <gmock/gmock.h>

#include "devtools/catalog/JsonGenerator.h"
#include "platform/toolkit/Localization.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

using testing::Each;

/// The products' titles come from the game's terms.
class JsonGeneratorTest : public testing::Test {
protected:
    JsonGeneratorTest() {
        engine.GetEngine();
        Localization::UseTerms(Localization::LoadShippedTerms());
    }

    TestEngine engine;
};

TEST_F(JsonGeneratorTest, EveryDocumentIsRefusedInTheRunningGame) {
    JsonGenerator generator;
    const std::vector<void (JsonGenerator::*)()> buttons{
        &JsonGenerator::GenerateSeasonalEventsConfig,
        &JsonGenerator::GenerateSeasonalEventsOps,
        &JsonGenerator::GenerateSeasonalEventsHotspots,
        &JsonGenerator::GenerateCatalogueDailyLogin2Bonus,
        &JsonGenerator::GenerateCatalogueAchievementRewards,
        &JsonGenerator::GenerateShopBundlesCatalog,
        &JsonGenerator::GenerateLeagueRewards,
        &JsonGenerator::GenerateMasteryConfigs,
        &JsonGenerator::GenerateCatalogueMasteryRewards,
    };
    for (const auto button : buttons) (generator.*button)();

    EXPECT_EQ(LogCapture::Errors().size(), buttons.size() + 1) << "Two for the shop bundles.";
    EXPECT_THAT(LogCapture::Errors(), Each(std::string("Only supported in editor")));
    EXPECT_THAT(LogCapture::Warnings(),
                testing::Contains(testing::HasSubstr("you must manually merge the old Rewards")));
    EXPECT_EQ(generator.eventsConfig.seasonalEvent->endTimeUtc, DateTime::Utc(2020, 12, 23));
}

TEST_F(JsonGeneratorTest, EveryRealMoneyBundleBecomesAConsumableProduct) {
    JsonGenerator generator;
    generator.appleTeamId = "TEAM";
    generator.GenerateShopBundlesCatalog();
    const auto& products = generator.productCatalog.products;
    ASSERT_FALSE(products.empty());
    EXPECT_EQ(generator.productCatalog.appleSku, "vusk");
    EXPECT_EQ(products[0].id, "starter002");
    EXPECT_EQ(products[0].englishTitle, "Starter pack");
    EXPECT_EQ(products[0].applePriceTier, 3);
    EXPECT_TRUE(std::ranges::all_of(products, &AppStoreProduct::isConsumable));
    EXPECT_TRUE(LogCapture::Contains("Overriding non-consumable with consumable"))
        << "The starter pack can be bought once only.";
}

TEST_F(JsonGeneratorTest, SeasonalRowsAreCheckedAgainstTheTables) {
    JsonGenerator generator;
    generator.seasonalOperations = {
        {.title = "Snowed-in car", .id = "9001", .unitsnames = {"Reindeer sleigh"}},
        {.title = ""},
        {.title = " ", .id = "9002"}};
    generator.seasonalHotspots = {{.title = "Christmas market", .context = {"Nowhere"}}};
    generator.GenerateSeasonalEventsOps();
    generator.GenerateSeasonalEventsHotspots();
    // Only an empty title drops a row, as when the game loads its operations.
    EXPECT_TRUE(LogCapture::Contains("Removing 1 invalid items of type vusk::OperationsData"));
    EXPECT_TRUE(LogCapture::Contains("invalid unitNames (Reindeer sleigh). Op.Id: 9001"));
    EXPECT_TRUE(LogCapture::Contains("No operation found for context Nowhere"));
}

TEST_F(JsonGeneratorTest, ThePastedOperationsAreLoggedOrRefused) {
    JsonInspector::ImportOps(R"({"dataArray":[{"title":"Cat in a tree","id":"77"}]})");
    EXPECT_TRUE(LogCapture::Contains("1 operations: "));
    JsonInspector::ImportOps("[1,");
    EXPECT_TRUE(LogCapture::Contains("Not an operations table"));
}

}  // namespace
}  // namespace vusk::test
