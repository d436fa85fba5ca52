#pragma once

#include <vector>

#include "backend/store/BackendCatalog.h"
#include "foundation/config/tables/EconomyTables.h"
#include "foundation/config/tables/ProgressionTables.h"
#include "progression/leagues/LeagueRecords.h"

/// Turns the game's tables into the catalogs and the store that the backend is configured with. A
/// row with a problem is logged, and the rest is built without it.
namespace vusk::CatalogBuilders {

BackendCatalog BuildDailyLogin2Bonus(const LoginBonus2& days);
BackendCatalog BuildAchievementRewards(const AchievementRewards& rewards);
BackendCatalog BuildMasteryRewards(const MasteryChallengeSets& milestones);
BackendCatalog BuildShopBundles(const ShopBundlesContent& content,
                                const ShopBundlesPricing& pricing);
std::vector<ShopBundlesStore> BuildShopBundlesStores(const ShopBundlesPricing& pricing);
/// Where the league rewards of both versions go.
inline constexpr const char* LeagueRewardsFileName = "LeagueRewards2Configuration.json";
/// The first table pays in versions "0" and "1" from pool 0, the second in version "1" from its
/// pools. The rewards of the first league version are not among them: they are merged by hand.
RewardsConfiguration BuildLeagueRewards(const LeagueRewards& firstRewards,
                                        const LeagueRewards2& secondRewards);

}  // namespace vusk::CatalogBuilders
