/*
 * Looks up entries in the catalog and store documents, maps both to JSON, and builds the file
 * names and bonus ids that go with them.
 */
#include "backend/store/BackendCatalog.h"

#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

// The pointer leads into the vector, so it lasts only until that vector is changed or destroyed.
template <class Item>
const Item* FindItem(const std::vector<Item>& items, std::string_view itemId) {
    const auto found = std::ranges::find(items, itemId, &Item::itemId);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const api::CatalogItem* BackendCatalog::Find(std::string_view itemId) const {
    return FindItem(catalog, itemId);
}

void BackendCatalog::MapJson(JsonFields& field) {
    field("CatalogVersion", catalogVersion);
    field("Catalog", catalog);
}

const api::StoreItem* ShopBundlesStore::Find(std::string_view itemId) const {
    return FindItem(store, itemId);
}

void ShopBundlesStore::MapJson(JsonFields& field) {
    field("StoreId", storeId);
    field("Store", store);
    // These two are written as empty values and have no member in the struct.
    field.WriteOnly("SegmentOverrides", Json::array());
    field.WriteOnly("MarketingData", Json::object());
}

std::string CatalogFileName(std::string_view catalogVersion) {
    // ShopBundles gives catalogShopBundles.json.
    return fmt::format("catalog{}.json", catalogVersion);
}

std::string LoginBonusItemId(int dayBase0, int pool, bool isDouble) {
    // Day 0, pool 1 and isDouble give Day0Pool1Double.
    return fmt::format("Day{}Pool{}{}", dayBase0, pool, isDouble ? "Double" : "Normal");
}

}  // namespace vusk
