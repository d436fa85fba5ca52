#pragma once

#include <cstdint>
#include <string>

#include "foundation/config/tables/Table.h"

namespace vusk {

/// The price and build time of a new unit. Rows are found by position: per area and tier, one row
/// for each unit of the model already owned.
struct UnitCostsV2Data {
    int area = 0;  // From 1.
    int unittier = 0;
    int unitcount = 0;
    std::int64_t coins = 0;
    std::int64_t ticketst1 = 0;
    std::int64_t ticketst2 = 0;
    std::int64_t ticketst3 = 0;
    std::int64_t ticketst4 = 0;
    int durationuntilcompleted = 0;  // Seconds.

    void MapColumns(TableRow& column);
};
using UnitCostsV2 = Table<UnitCostsV2Data>;

/// The price and duration of a unit upgrade. Rows are found by position: per area and tier, one row
/// for each level reached, level 0 included.
struct UnitUpgradesV2Data {
    int area = 0;  // From 1.
    int unittier = 0;
    int upgradecount = 0;
    std::int64_t coins = 0;
    std::int64_t ticketst1 = 0;
    std::int64_t ticketst2 = 0;
    std::int64_t ticketst3 = 0;
    std::int64_t ticketst4 = 0;
    int durationuntilcompleted = 0;  // Seconds.

    void MapColumns(TableRow& column);
};
using UnitUpgradesV2 = Table<UnitUpgradesV2Data>;

/// The price and build time of a new building, by area and by the buildings already in it.
struct BuildingCostsV2Data {
    int area = 0;  // From 1.
    int buildingcount = 0;
    std::int64_t coins = 0;
    std::int64_t ticketst1 = 0;
    std::int64_t ticketst2 = 0;
    std::int64_t ticketst3 = 0;
    std::int64_t ticketst4 = 0;
    int durationuntilcompleted = 0;  // Seconds.

    void MapColumns(TableRow& column);
};
using BuildingCostsV2 = Table<BuildingCostsV2Data>;

/// The price and duration of a building upgrade. Rows are found by position: per area and building
/// slot, one row for each level reached. The row of level 0 prices only a relocation.
struct BuildingUpgradesV2Data {
    int area = 0;  // From 1.
    int building = 0;
    int upgradecount = 0;
    std::int64_t coins = 0;
    std::int64_t ticketst1 = 0;
    std::int64_t ticketst2 = 0;
    std::int64_t ticketst3 = 0;
    std::int64_t ticketst4 = 0;
    int durationuntilcompleted = 0;  // Seconds.

    void MapColumns(TableRow& column);
};
using BuildingUpgradesV2 = Table<BuildingUpgradesV2Data>;

/// The price of a further play area, without its first building.
struct PlayAreaCostsData {
    int playareacount = 0;  // Areas held beyond the first.
    std::int64_t coins = 0;
    std::int64_t ticketst1 = 0;
    std::int64_t ticketst2 = 0;
    std::int64_t ticketst3 = 0;
    std::int64_t ticketst4 = 0;

    void MapColumns(TableRow& column);
};
using PlayAreaCosts = Table<PlayAreaCostsData>;

/// What a shop bundle costs and where it is offered.
struct ShopBundlesPricingData {
    std::string bundleid;
    std::string pricetype;  // The name of a `CurrencyType`.
    float pricevalue = 0;   // Real money in whole units, not hundredths.
    int applepricetier = 0;
    std::string shoptab;  // "Bundle", "Currencies" or "Avatar".
    int displaypriority = 0;
    bool unique = false;  // Can be bought only once.
    bool isinstore = false;

    void MapColumns(TableRow& column);
};
using ShopBundlesPricing = Table<ShopBundlesPricingData>;

/// One thing that a shop bundle holds.
struct ShopBundlesContentData {
    std::string bundleid;
    std::string bundlecontent;  // "Currency", "VIP" or "AvatarItem".
    std::string id;             // The name of a `CurrencyType`, or a catalog id.
    int value = 0;              // The amount, or the number of VIP items.

    void MapColumns(TableRow& column);
};
using ShopBundlesContent = Table<ShopBundlesContentData>;

/// One value of the balancing table.
struct GameSettingsData {
    std::string keyname;
    std::string keyvalue;
    std::string noimport_context;
    std::string noimport_comment;

    void MapColumns(TableRow& column);
};
using GameSettings = Table<GameSettingsData>;

}  // namespace vusk
