#pragma once

#include <string>
#include <vector>

#include "foundation/config/GameData.h"
#include "foundation/settings/BalancingData.h"
#include "foundation/settings/SeasonalEventsConfig.h"
#include "platform/net/Json.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskButton;

/// What the app stores are told of one product, in the memory of the development environment.
struct AppStoreProduct {
    std::string id;
    bool isConsumable = true;
    int applePriceTier = 0;
    std::string englishTitle;
    std::string englishDescription;
    double googlePrice = 0;
    std::string reviewScreenshotPath;
};

/// The purchasing module's catalog of products, as the shop bundles' generator prepares it.
struct AppStoreProductCatalog {
    std::string appleSku;
    std::string appleTeamId;
    std::vector<AppStoreProduct> products;
};

/// The developer's generators of the documents that the backend is configured with, a button for
/// each. Each builds its document from the tables; in the running game the last step refuses, so
/// that nothing is written or copied. At build time `vusk-catalog` writes the same documents.
class JsonGenerator : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit JsonGenerator(QQuickItem* parent = nullptr);
    explicit JsonGenerator(GameData tables);

    void GenerateSeasonalEventsConfig();
    void GenerateSeasonalEventsOps();
    void GenerateSeasonalEventsHotspots();
    void GenerateCatalogueDailyLogin2Bonus();
    void GenerateCatalogueAchievementRewards();
    void GenerateShopBundlesCatalog();
    void GenerateLeagueRewards();
    void GenerateMasteryConfigs();
    void GenerateCatalogueMasteryRewards();

    /// The document's JSON text where it can be copied; the empty text in the running game.
    static std::string SerializeAndCopy(const Json& data, bool isIndented);
    /// Writes what `SerializeAndCopy` gives, if anything, into "BackendContent" beside the content.
    static void SerializeCopyAndSave(const Json& data, const std::string& fileName,
                                     bool isIndented);

    GameData tables;
    /// The rows that belong to a seasonal event; the shipped tables hold none.
    std::vector<OperationsData> seasonalOperations;
    std::vector<HotspotsData> seasonalHotspots;
    SeasonalEventsConfig eventsConfig;
    BalancingData balancingData;
    /// The maker's team at the Apple app store.
    std::string appleTeamId;
    AppStoreProductCatalog productCatalog;

private:
    void Awake() override;
    void AddProduct(const ShopBundlesPricingData& pricing);

    TEMPLATE_OPTION(VuskButton*, buttonSeasonalEventsConfig);
    TEMPLATE_OPTION(VuskButton*, buttonSeasonalEventsOps);
    TEMPLATE_OPTION(VuskButton*, buttonSeasonalEventsHotspots);
    TEMPLATE_OPTION(VuskButton*, buttonDailyLogin2Bonus);
    TEMPLATE_OPTION(VuskButton*, buttonAchievementRewards);
    TEMPLATE_OPTION(VuskButton*, buttonShopBundles);
    TEMPLATE_OPTION(VuskButton*, buttonLeagueRewards);
    TEMPLATE_OPTION(VuskButton*, buttonMasteryConfigs);
    TEMPLATE_OPTION(VuskButton*, buttonMasteryRewards);
};

}  // namespace vusk
