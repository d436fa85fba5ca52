#include "foundation/config/tables/EconomyTables.h"

#include "foundation/config/tables/TableReader.h"

namespace vusk {
namespace {

void MapPrice(auto& row, TableRow& column) {
    column("Coins", row.coins);
    column("Ticketst1", row.ticketst1);
    column("Ticketst2", row.ticketst2);
    column("Ticketst3", row.ticketst3);
    column("Ticketst4", row.ticketst4);
}

}  // namespace

void UnitCostsV2Data::MapColumns(TableRow& column) {
    column("Area", area);
    column("Unittier", unittier);
    column("Unitcount", unitcount);
    MapPrice(*this, column);
    column("Durationuntilcompleted", durationuntilcompleted);
}

void UnitUpgradesV2Data::MapColumns(TableRow& column) {
    column("Area", area);
    column("Unittier", unittier);
    column("Upgradecount", upgradecount);
    MapPrice(*this, column);
    column("Durationuntilcompleted", durationuntilcompleted);
}

void BuildingCostsV2Data::MapColumns(TableRow& column) {
    column("Area", area);
    column("Buildingcount", buildingcount);
    MapPrice(*this, column);
    column("Durationuntilcompleted", durationuntilcompleted);
}

void BuildingUpgradesV2Data::MapColumns(TableRow& column) {
    column("Area", area);
    column("Building", building);
    column("Upgradecount", upgradecount);
    MapPrice(*this, column);
    column("Durationuntilcompleted", durationuntilcompleted);
}

void PlayAreaCostsData::MapColumns(TableRow& column) {
    column("Playareacount", playareacount);
    MapPrice(*this, column);
}

void ShopBundlesPricingData::MapColumns(TableRow& column) {
    column("Bundleid", bundleid);
    column("Pricetype", pricetype);
    column("Pricevalue", pricevalue);
    column("Applepricetier", applepricetier);
    column("Shoptab", shoptab);
    column("Displaypriority", displaypriority);
    column("Unique", unique);
    column("Isinstore", isinstore);
}

void ShopBundlesContentData::MapColumns(TableRow& column) {
    column("Bundleid", bundleid);
    column("Bundlecontent", bundlecontent);
    column("Id", id);
    column("Value", value);
}

void GameSettingsData::MapColumns(TableRow& column) {
    column("Keyname", keyname);
    column("Keyvalue", keyvalue);
    column("NOIMPORT_Context", noimport_context);
    column("NOIMPORT_Comment", noimport_comment);
}

}  // namespace vusk
