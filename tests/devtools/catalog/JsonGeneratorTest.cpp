#include <gmock/gmock.h>

#include "devtools/catalog/JsonGenerator.h"
#include "tests/support/LogCapture.h"

namespace vusk::test {
namespace {

using testing::Each;

TEST(JsonGeneratorTest, EveryDocumentIsRefusedInTheRunningGame) {
    JsonGenerator generator;
    const std::vector<void (JsonGenerator::*)()> buttons{
        &JsonGenerator::GenerateSeasonalEventsConfig,
        &JsonGenerator::GenerateSeasonalEventsOps,
        &JsonGenerator::GenerateSeasonalEventsHotspots,
        &JsonGenerator::GenerateCatalogueDailyLogin2Bonus,
        &JsonGenerator::GenerateCatalogueAchievementRewards,
        &JsonGenerator::GenerateShopBundlesCatalog,
        &JsonGenerator::GenerateMasteryConfigs,
        &JsonGenerator::GenerateCatalogueMasteryRewards,
    };
    for (const auto button : buttons) (generator.*button)();

    EXPECT_EQ(LogCapture::Errors().size(), buttons.size() + 1) << "Two for the shop bundles.";
    EXPECT_THAT(LogCapture::Errors(), Each(std::string("Only supported in editor")));
    EXPECT_EQ(generator.eventsConfig.seasonalEvent->endTimeUtc, DateTime::Utc(2020, 12, 23));
}

TEST(JsonGeneratorTest, SeasonalRowsAreCheckedAgainstTheTables) {
    JsonGenerator generator;
    generator.seasonalOperations = {
        {.title = "Snowed-in car", .id = "9001", .unitsnames = {"Reindeer sleigh"}},
        {.title = " "}};
    generator.seasonalHotspots = {{.title = "Christmas market", .context = {"Nowhere"}}};
    generator.GenerateSeasonalEventsOps();
    generator.GenerateSeasonalEventsHotspots();
    EXPECT_TRUE(LogCapture::Contains("Removing 1 invalid items of type vusk::OperationsData"));
    EXPECT_TRUE(LogCapture::Contains("invalid unitNames (Reindeer sleigh). Op.Id: 9001"));
    EXPECT_TRUE(LogCapture::Contains("No operation found for context Nowhere"));
}

TEST(JsonGeneratorTest, ThePastedOperationsAreLoggedOrRefused) {
    JsonInspector::ImportOps(R"({"dataArray":[{"title":"Cat in a tree","id":"77"}]})");
    EXPECT_TRUE(LogCapture::Contains("1 operations: "));
    JsonInspector::ImportOps("[1,");
    EXPECT_TRUE(LogCapture::Contains("Not an operations table"));
}

}  // namespace
}  // namespace vusk::test
