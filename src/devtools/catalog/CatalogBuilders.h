#pragma once

#include <vector>

#include "backend/store/BackendCatalog.h"
#include "foundation/config/tables/EconomyTables.h"
#include "foundation/config/tables/ProgressionTables.h"

/// Turns the game's tables into the catalogs and the store that the backend is configured with. A
/// row with a problem is logged, and the rest is built without it.
namespace vusk::CatalogBuilders {

BackendCatalog BuildDailyLogin2Bonus(const LoginBonus2& days);
BackendCatalog BuildAchievementRewards(const AchievementRewards& rewards);
BackendCatalog BuildMasteryRewards(const MasteryChallengeSets& milestones);
BackendCatalog BuildShopBundles(const ShopBundlesContent& content,
                                const ShopBundlesPricing& pricing);
std::vector<ShopBundlesStore> BuildShopBundlesStores(const ShopBundlesPricing& pricing);

}  // namespace vusk::CatalogBuilders
