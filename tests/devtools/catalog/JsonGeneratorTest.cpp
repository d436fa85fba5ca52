/*
 * The generator is run inside a game, both by direct calls and through its panel, where it refuses
 * to produce its documents and logs the same error for each. Some of its work is done regardless
 * of the refusal: the product catalog is filled and the seasonal rows are checked against the
 * tables. The tests therefore read the generator's own fields and the log, and no written
 * document.
 */
#include <gmock/gmock.h>

#include "devtools/catalog/JsonGenerator.h"
#include "platform/toolkit/Localization.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestStage.h"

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
    // Member pointers let one loop call the nine functions on one generator. The list's size
    // enters the expected count: nine calls give ten errors, as the shop bundles are refused
    // twice.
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
    // Stops the test when the catalog is empty, because the first product is read below.
    ASSERT_FALSE(products.empty());
    EXPECT_EQ(generator.productCatalog.appleSku, "vusk");
    EXPECT_EQ(products[0].id, "starter002");
    EXPECT_EQ(products[0].englishTitle, "Starter pack");
    EXPECT_EQ(products[0].applePriceTier, 3);
    // The catalog marks a one-time bundle as non-consumable, but the store product must be
    // consumable, and the override is logged.
    EXPECT_TRUE(std::ranges::all_of(products, &AppStoreProduct::isConsumable));
    EXPECT_TRUE(LogCapture::Contains("Overriding non-consumable with consumable"))
        << "The starter pack can be bought once only.";
}

TEST_F(JsonGeneratorTest, SeasonalRowsAreCheckedAgainstTheTables) {
    JsonGenerator generator;
    // The first row names a unit that is reported as invalid. The third has a title of a single
    // space, and the count of one removed row shows that such a title is kept.
    generator.seasonalOperations = {
        {.title = "Snowed-in car", .id = "9001", .unitsnames = {"Reindeer sleigh"}},
        {.title = ""},
        {.title = " ", .id = "9002"}};
    // The context has to match an operation; this one matches none and is reported with its name.
    generator.seasonalHotspots = {{.title = "Christmas market", .context = {"Nowhere"}}};
    generator.GenerateSeasonalEventsOps();
    generator.GenerateSeasonalEventsHotspots();
    // Only an empty title drops a row, as when the game loads its operations.
    EXPECT_TRUE(LogCapture::Contains("Removing 1 invalid items of type vusk::OperationsData"));
    EXPECT_TRUE(LogCapture::Contains("invalid unitNames (Reindeer sleigh). Op.Id: 9001"));
    EXPECT_TRUE(LogCapture::Contains("No operation found for context Nowhere"));
}

TEST(JsonGeneratorPanelTest, EachButtonMakesItsDocument) {
    TestStage stage({720, 1400});
    stage.Show<JsonGenerator>("JsonGeneratorTemplate {}");
    stage.Step();
    stage.Screenshot("json-generator");
    // Messages from showing the panel are dropped here, since the check at the end allows one
    // error text only.
    LogCapture::Clear();
    // The shop bundles make a catalog and a store.
    const std::pair<const char*, std::size_t> buttons[] = {
        {"Seasonal events config", 1},
        {"Seasonal operations", 1},
        {"Seasonal hotspots", 1},
        {"Login bonus catalog", 1},
        {"Achievement rewards catalog", 1},
        {"Shop bundles catalog and store", 2},
        {"League rewards", 1},
        {"Mastery configurations", 1},
        {"Mastery rewards catalog", 1},
    };
    for (const auto& [button, documents] : buttons) {
        // Counting anew before the tap ties the errors to this button and not to the earlier ones.
        const auto before = LogCapture::Errors().size();
        stage.TapText(button);
        EXPECT_EQ(LogCapture::Errors().size(), before + documents) << button;
    }
    EXPECT_THAT(LogCapture::Errors(), Each(std::string("Only supported in editor")));
    EXPECT_TRUE(LogCapture::Contains("you must manually merge the old Rewards"));
}

}  // namespace
}  // namespace vusk::test
