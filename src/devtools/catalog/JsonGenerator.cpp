/*
 * Fills the documents for the backend from the game's tables and passes them on as JSON. A button
 * click runs one generator, which builds a typed document, converts it with `ToJson` and hands it
 * to `SerializeAndCopy` or, when it also belongs in a file, to `SerializeCopyAndSave`. The text
 * from `SerializeAndCopy` decides whether a file is written at all. The generators can run in any
 * order: they share `tables`, which they do not change, and the balancing data that both
 * constructors load.
 */
#include "devtools/catalog/JsonGenerator.h"

#include "devtools/catalog/CatalogBuilders.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/SeasonalContent.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/net/JsonMapping.h"
#include "platform/toolkit/Localization.h"
#include "progression/mastery/MasteryVerifyConfiguration.h"
#include "state/economy/CurrencyType.h"
#include "ui/kit/VuskButton.h"
#include "world/operations/OperationCandidates.h"

namespace vusk {
namespace {

// These two name the `isIndented` argument, so that a call shows which layout it asks for.
constexpr bool Indented = true;
constexpr bool Compact = false;

/// As the game drops them when it loads its own operations and hotspots.
bool HasNoTitle(const auto& row) {
    return row.title.empty();
}

}  // namespace

JsonGenerator::JsonGenerator(QQuickItem* parent) : Widget(parent), tables(GameData::Shipped()) {
    balancingData.LoadBalancingParameters(tables.gameSettingsDatabase);
}

JsonGenerator::JsonGenerator(GameData tables) : tables(std::move(tables)) {
    // The parameter hides the member of the same name and has already been moved from here, so a
    // plain `tables` would read the emptied one.
    balancingData.LoadBalancingParameters(this->tables.gameSettingsDatabase);
}

void JsonGenerator::Awake() {
    const std::pair<VuskButton*, void (JsonGenerator::*)()> buttons[] = {
        {buttonSeasonalEventsConfig, &JsonGenerator::GenerateSeasonalEventsConfig},
        {buttonSeasonalEventsOps, &JsonGenerator::GenerateSeasonalEventsOps},
        {buttonSeasonalEventsHotspots, &JsonGenerator::GenerateSeasonalEventsHotspots},
        {buttonDailyLogin2Bonus, &JsonGenerator::GenerateCatalogueDailyLogin2Bonus},
        {buttonAchievementRewards, &JsonGenerator::GenerateCatalogueAchievementRewards},
        {buttonShopBundles, &JsonGenerator::GenerateShopBundlesCatalog},
        {buttonLeagueRewards, &JsonGenerator::GenerateLeagueRewards},
        {buttonMasteryConfigs, &JsonGenerator::GenerateMasteryConfigs},
        {buttonMasteryRewards, &JsonGenerator::GenerateCatalogueMasteryRewards},
    };
    // The buttons are optional in the template, hence the null check. The listener copies the
    // member pointer, because the array is gone once `Awake` returns.
    for (const auto& [button, generate] : buttons)
        if (button) button->AddOnClickListener(this, [this, generate] { (this->*generate)(); });
}

// Both arguments are ignored. The empty text is the sign by which `SerializeCopyAndSave` knows
// that there is nothing to write.
std::string JsonGenerator::SerializeAndCopy(const Json& /*data*/, bool /*isIndented*/) {
    // Only the build's own tool may produce the documents.
    Log::Error("Only supported in editor");
    return {};
}

void JsonGenerator::SerializeCopyAndSave(const Json& data, const std::string& fileName,
                                         bool isIndented) {
    const std::string text = SerializeAndCopy(data, isIndented);
    // Without this return, a refused serialization would go on to replace a good document with an
    // empty file.
    if (text.empty()) return;
    if (const auto written = WriteFile(ContentPath("../BackendContent/" + fileName), text);
        !written)
        Log::Error("{}", written.Error());
}

void JsonGenerator::GenerateSeasonalEventsConfig() {
    // The event is optional and has to exist before its times can be set. One that is already
    // there keeps its other fields.
    if (!eventsConfig.seasonalEvent) eventsConfig.seasonalEvent.emplace();
    // The event spans 35 days: 12 to the end of November and 23 in December.
    eventsConfig.seasonalEvent->startTimeUtc = DateTime::Utc(2020, 11, 18);
    eventsConfig.seasonalEvent->endTimeUtc = DateTime::Utc(2020, 12, 23);
    SerializeAndCopy(ToJson(eventsConfig), Compact);
}

void JsonGenerator::GenerateSeasonalEventsOps() {
    // The rows are copied first, so that dropping the untitled ones leaves `seasonalOperations` as
    // it was and the generator can run again.
    SeasonalOperations operations{seasonalOperations};
    GameConfig::SanitizeExcelData(operations.dataArray, HasNoTitle<OperationsData>);
    OperationCandidates::VerifyOperationUnits(operations.dataArray, tables.units.dataArray);
    SerializeAndCopy(ToJson(operations), Compact);
}

void JsonGenerator::GenerateSeasonalEventsHotspots() {
    SeasonalHotspots hotspots{seasonalHotspots};
    GameConfig::SanitizeExcelData(hotspots.dataArray, HasNoTitle<HotspotsData>);
    // The hotspots are checked against the operations in `tables`; the rows in
    // `seasonalOperations` are not consulted.
    OperationCandidates::VerifyOperationContext(hotspots.dataArray, tables.operations.dataArray);
    SerializeAndCopy(ToJson(hotspots), Compact);
}

void JsonGenerator::GenerateCatalogueDailyLogin2Bonus() {
    const auto catalog = CatalogBuilders::BuildDailyLogin2Bonus(tables.loginBonus2);
    // The catalog's own version names its file, so the name and the content cannot drift apart.
    SerializeCopyAndSave(ToJson(catalog), CatalogFileName(catalog.catalogVersion), Indented);
}

void JsonGenerator::GenerateCatalogueAchievementRewards() {
    const auto catalog = CatalogBuilders::BuildAchievementRewards(tables.achievementRewards);
    SerializeCopyAndSave(ToJson(catalog), CatalogFileName(catalog.catalogVersion), Indented);
}

void JsonGenerator::GenerateShopBundlesCatalog() {
    // The product catalog starts afresh on each run; otherwise a second click would list each
    // product twice.
    productCatalog = {.appleSku = "vusk", .appleTeamId = appleTeamId};
    std::set<std::string> bundleIds;
    for (const auto& row : tables.shopBundlesContent) {
        // Several content rows can share a bundle, which must become one product. The blank check
        // comes first, so a row without an id does not use up its bundle: of the rows (blank,
        // "a"), ("x", "a") and ("y", "a"), the second one counts.
        if (Text::IsBlank(row.id) || !bundleIds.insert(row.bundleid).second) continue;
        // The app stores are told of bundles sold for real money. A bundle without a pricing row,
        // or with another price type, stays out of the product list.
        const auto pricing = std::ranges::find(tables.shopBundlesPricing, row.bundleid,
                                               &ShopBundlesPricingData::bundleid);
        if (pricing != tables.shopBundlesPricing.end() &&
            pricing->pricetype == EnumName(CurrencyType::RealMoney))
            AddProduct(*pricing);
    }

    const auto catalog =
        CatalogBuilders::BuildShopBundles(tables.shopBundlesContent, tables.shopBundlesPricing);
    SerializeCopyAndSave(ToJson(catalog), CatalogFileName(catalog.catalogVersion), Indented);
    // The prices go into a file of their own, built from the same pricing table as the catalog
    // above, so the two should be regenerated together.
    SerializeCopyAndSave(ToJson(CatalogBuilders::BuildShopBundlesStores(tables.shopBundlesPricing)),
                         StoresFileName, Indented);
}

void JsonGenerator::AddProduct(const ShopBundlesPricingData& pricing) {
    // Only English is given to the stores; they translate by themselves.
    const auto english = [](const std::string& term) {
        // A bundle "b1" takes its title from the term "Shop/b1" and its description from
        // "Shop/b1_desc".
        return Localization::GetTranslation("Shop/" + term, "English");
    };
    // A unique bundle causes nothing more than this warning: the product below does not set
    // `isConsumable`, which therefore keeps its default of true.
    if (pricing.unique)
        Log::Warning(
            "Overriding non-consumable with consumable, because in VUSK everything is consumable "
            "(no IAP restore feature)");
    productCatalog.products.push_back(
        {.id = pricing.bundleid,
         .applePriceTier = pricing.applepricetier,
         .englishTitle = english(pricing.bundleid),
         .englishDescription = english(pricing.bundleid + "_desc"),
         .googlePrice = pricing.pricevalue,
         .reviewScreenshotPath =
             ContentPath().string() +
             "/../AppleAppStoreContent/IAPScreenshots/ShopScreenshotReview.png"});
}

void JsonGenerator::GenerateLeagueRewards() {
    const auto configuration =
        CatalogBuilders::BuildLeagueRewards(tables.leagueRewards, tables.leagueRewards2);
    SerializeCopyAndSave(ToJson(configuration), CatalogBuilders::LeagueRewardsFileName, Compact);
    Log::Warning(
        "Until league system 2.0 is fully rollout out and migrated to, you must manually merge the "
        "old Rewards data into the generated json. E.g. the Rewards property must be filled with "
        "the rewards from the MVP version of the league system.");
}

void JsonGenerator::GenerateMasteryConfigs() {
    auto configuration = MasteryVerifyConfiguration::FromTables(
        tables.masteryTasks, tables.masteryMilestones, tables.gameSettingsDatabase);
    // The reroll cost is set after `FromTables`, so the value from the balancing data wins over
    // whatever the configuration held before.
    configuration.masteryChallengeRerollCostEM = balancingData.GetInt(
        MasteryVerifyConfiguration::RerollCostKey, MasteryVerifyConfiguration::DefaultRerollCost);
    SerializeCopyAndSave(ToJson(configuration), MasteryVerifyConfiguration::FileName, Compact);
}

void JsonGenerator::GenerateCatalogueMasteryRewards() {
    const auto catalog = CatalogBuilders::BuildMasteryRewards(tables.masteryMilestones);
    SerializeCopyAndSave(ToJson(catalog), CatalogFileName(catalog.catalogVersion), Indented);
}

}  // namespace vusk

#include "moc_JsonGenerator.cpp"
