#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/BackendRecords.h"

namespace vusk {

/// One version of the backend's catalog, as the document that the backend is configured with.
struct BackendCatalog {
    std::string catalogVersion;
    std::vector<api::CatalogItem> catalog;

    const api::CatalogItem* Find(std::string_view itemId) const;
    void MapJson(JsonFields& field);
};

/// What is for sale and at which prices, as the document that the backend is configured with.
struct ShopBundlesStore {
    std::string storeId;
    std::vector<api::StoreItem> store;

    const api::StoreItem* Find(std::string_view itemId) const;
    void MapJson(JsonFields& field);
};

namespace CatalogVersions {
inline constexpr const char* ShopBundles = "ShopBundles";
inline constexpr const char* AchievementRewards = "AchievementRewards";
inline constexpr const char* DailyLogin2Bonus = "DailyLogin2Bonus";
inline constexpr const char* MasteryRewards = "MasteryRewards";
}  // namespace CatalogVersions

/// The names of the documents' files.
std::string CatalogFileName(std::string_view catalogVersion);
inline constexpr const char* StoresFileName = "catalogShopBundlesStores.json";

/// The id of a login bonus in its catalog.
std::string LoginBonusItemId(int dayBase0, int pool, bool isDouble);

}  // namespace vusk
