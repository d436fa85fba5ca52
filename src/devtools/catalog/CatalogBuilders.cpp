/*
 * Turns the game's design tables into the catalogs, the store and the league rewards that the
 * backend works with. Each catalog builder walks its rows and adds one item per reward or bundle,
 * filling in what it holds, whether it is used up and, for the shop, its price. Plain items that
 * bundles refer to are entered first, so a catalog holds what its bundles name. Amounts pass
 * through shared helpers that round them and translate currencies to their codes. Rows that cannot
 * be read are mostly logged and skipped, so one bad row does not stop a build.
 */
#include "devtools/catalog/CatalogBuilders.h"

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "state/economy/CurrencyType.h"

namespace vusk::CatalogBuilders {
namespace {

constexpr std::string_view BundleContentCurrency = "Currency";
constexpr std::string_view BundleContentVIPItem = "VIP";
constexpr std::string_view BundleContentAvatarItem = "AvatarItem";
constexpr const char* VipItemId = "VIP.1Month";
// 30 days, which is 2592000 seconds.
constexpr std::uint32_t VipSeconds = 30 * 24 * 60 * 60;

/// For a bundle that is gone once it has handed over what it holds.
api::ConsumableInfo UsedUpAtOnce() {
    return {.usagePeriod = 2};
}

/// A catalog holds no negative amounts; one in a table counts as 0.
std::uint32_t ToAmount(double value) {
    // Rounding comes before the cut to a whole number, so a product such as 498.9999 becomes 499
    // and not 498.
    return Math::Truncate<std::uint32_t>(Math::Round(value));
}

api::CurrencyAmounts AmountsAboveZero(const CurrencyAmounts& amounts, int factor = 1) {
    api::CurrencyAmounts byCode;
    // Amounts of zero or less leave no entry at all, so a row without any currency gives an empty
    // map. `BuildMasteryRewards` relies on this to recognise empty rewards.
    for (const auto& [currency, amount] : amounts)
        if (amount > 0)
            byCode[VUSKCurrencies::GetString(currency)] =
                ToAmount(static_cast<double>(amount) * factor);
    return byCode;
}

/// The catalog and the store must name the same price, or the backend refuses the purchase.
api::CurrencyAmounts PriceIn(CurrencyType currency, float value) {
    // Real money is counted in hundredths, so 4.99 becomes 499; other currencies keep their value.
    const float hundredths = currency == CurrencyType::RealMoney ? 100 : 1;
    return {{VUSKCurrencies::GetString(currency), ToAmount(value * hundredths)}};
}

// The reference points into the catalog's own list. Finish with it before adding the next item, as
// the callers here do, because the list may move its items when it grows.
api::CatalogItem& AddItem(BackendCatalog& catalog, std::string itemId) {
    return catalog.catalog.emplace_back(
        api::CatalogItem{.itemId = std::move(itemId), .catalogVersion = catalog.catalogVersion});
}

/// The plain items that bundles refer to, each once.
void AddInventoryItems(BackendCatalog& catalog, const std::vector<std::string>& ids) {
    std::set<std::string> added;
    // `insert` reports whether the id was new, so duplicates are dropped and the order of first
    // appearance is kept.
    for (const std::string& id : ids)
        if (added.insert(id).second) AddItem(catalog, id);
}

std::optional<api::BundleInfo> BundleOf(const AchievementRewardsData& row) {
    // The row's value is not used as a count here: an avatar item is handed over once.
    if (row.rewardtype == RewardType::AvatarItem) return api::BundleInfo{.bundledItems = {row.id}};
    if (row.rewardtype == RewardType::Currency) {
        // As the game reads the row when it claims the reward.
        const auto currency = ParseEnum<CurrencyType>(row.id).value_or(CurrencyType::Coins);
        return api::BundleInfo{.bundledVirtualCurrencies =
                                   AmountsAboveZero({{currency, row.value}})};
    }
    Log::Error("Not implemented type {}", row.rewardtype);
    return std::nullopt;
}

void AppendCosmetics(std::vector<std::string>& ids, const MasteryChallengeSetsData& row) {
    for (const std::string& id : row.reward_cosmetics)
        if (!Text::IsBlank(id)) ids.push_back(id);
}

void AppendTitles(std::vector<std::string>& ids, const MasteryChallengeSetsData& row) {
    // 0 stands for no title; 7 becomes "PlayerTitle.7". The same function fills the plain items
    // and the bundles, so their ids agree.
    for (const int title : row.reward_playertitles)
        if (title != 0) ids.push_back(fmt::format("PlayerTitle.{}", title));
}

void AddCurrency(api::BundleInfo& bundle, const ShopBundlesContentData& row) {
    const auto currency = ParseEnum<CurrencyType>(row.id);
    if (!currency) return Log::Error("Skipping item with unknown currency type {}", row.id);
    if (row.value <= 0)
        return Log::Warning("Skipping {} entry {}/{} with invalid amount: {}", row.bundleid,
                            row.bundlecontent, row.id, row.value);
    // Added up, because several rows of a bundle may name the same currency: 100 and 50 give 150.
    bundle.bundledVirtualCurrencies[VUSKCurrencies::GetString(*currency)] += ToAmount(row.value);
}

void AddShopBundle(BackendCatalog& catalog, const std::string& bundleId,
                   const std::vector<ShopBundlesContentData>& content,
                   const ShopBundlesPricingData& pricing) {
    api::BundleInfo bundle;
    for (const auto& row : content) {
        if (row.bundlecontent == BundleContentCurrency) AddCurrency(bundle, row);
        else if (row.bundlecontent == BundleContentVIPItem)
            bundle.bundledItems.insert(bundle.bundledItems.end(), ToAmount(row.value), row.id);
        else if (row.bundlecontent == BundleContentAvatarItem)
            bundle.bundledItems.push_back(row.id);
        else Log::Error("Unknown bundle content {}", row.bundlecontent);
    }

    // The price is read before the item is added, so a bundle whose price type is unknown leaves
    // nothing behind in the catalog.
    const auto currency = ParseEnum<CurrencyType>(pricing.pricetype);
    if (!currency) {
        Log::Error("Not adding bundle with invalid price type {}", pricing.pricetype);
        return Log::Error("Unable to parse price type for {}", bundleId);
    }
    api::CatalogItem& item = AddItem(catalog, bundleId);
    item.displayName = bundleId;
    item.bundle = std::move(bundle);
    item.virtualCurrencyPrices = PriceIn(*currency, pricing.pricevalue);
    // A unique bundle gets no usage limit, so unlike the others it is not used up on being opened.
    if (!pricing.unique) item.consumable = UsedUpAtOnce();
}

api::CurrencyAmounts StorePrice(const ShopBundlesPricingData& row) {
    // Both currencies go through `PriceIn`, the function that also prices the catalog item, which
    // is what keeps the two prices equal.
    for (const CurrencyType currency : {CurrencyType::RealMoney, CurrencyType::EMeralds})
        if (row.pricetype == EnumName(currency)) return PriceIn(currency, row.pricevalue);
    Log::Error("Not defined for {}", row.pricetype);
    return {};
}

/// A currency goes under its code; a row naming no currency pays nothing.
template <class Row>
std::optional<Reward> LeagueRewardOf(const Row& row) {
    Reward reward{.type = row.rewardtype, .id = row.id, .value = row.value};
    // Other reward types keep the id from the table; only a currency has its name replaced by its
    // code.
    if (row.rewardtype != RewardType::Currency) return reward;
    const auto currency = ParseEnum<CurrencyType>(row.id);
    if (!currency) {
        Log::Error("Skipping league reward {}/{}/{} with unknown currency type {}", row.category,
                   row.tier, row.rank, row.id);
        return std::nullopt;
    }
    reward.id = VUSKCurrencies::GetString(*currency);
    return reward;
}

}  // namespace

BackendCatalog BuildDailyLogin2Bonus(const LoginBonus2& days) {
    using enum CurrencyType;
    BackendCatalog catalog{CatalogVersions::DailyLogin2Bonus};
    for (const auto& row : days) {
        const CurrencyAmounts rewards{{Coins, row.reward_coins}, {EMeralds, row.reward_em},
                                      {T1, row.reward_t1},       {T2, row.reward_t2},
                                      {T3, row.reward_t3},       {T4, row.reward_t4}};
        // Each day and pool yields two items with separate ids: 50 coins give one item with 50 and
        // another with 100.
        for (const bool isDouble : {false, true}) {
            api::CatalogItem& item =
                AddItem(catalog, LoginBonusItemId(row.day, row.poolid, isDouble));
            item.bundle = {.bundledVirtualCurrencies = AmountsAboveZero(rewards, isDouble ? 2 : 1)};
            item.consumable = UsedUpAtOnce();
        }
    }
    return catalog;
}

BackendCatalog BuildAchievementRewards(const AchievementRewards& rewards) {
    BackendCatalog catalog{CatalogVersions::AchievementRewards};
    std::vector<std::string> avatarItems;
    // This first pass only collects avatar items, so that they stand in the catalog before the
    // bundles that name them.
    for (const auto& row : rewards)
        if (row.rewardtype == RewardType::AvatarItem) avatarItems.push_back(row.id);
    AddInventoryItems(catalog, avatarItems);

    for (const auto& row : rewards) {
        api::CatalogItem& item =
            AddItem(catalog, fmt::format("{}.{}", row.achievementtask, row.index));
        // The item is already in the catalog at this point, so a row without a positive amount
        // remains as a plain item with no bundle.
        if (row.value <= 0) {
            Log::Error("Invalid achievement reward item with amount <= 0");
            continue;
        }
        // Stays empty for a reward type that `BundleOf` does not know; the item is still marked as
        // used up at once.
        item.bundle = BundleOf(row);
        item.consumable = UsedUpAtOnce();
    }
    return catalog;
}

BackendCatalog BuildMasteryRewards(const MasteryChallengeSets& milestones) {
    using enum CurrencyType;
    BackendCatalog catalog{CatalogVersions::MasteryRewards};
    std::vector<std::string> items;
    // Two passes, so all cosmetics come before all titles. An item rewarded by several milestones
    // is entered once.
    for (const auto& row : milestones) AppendCosmetics(items, row);
    for (const auto& row : milestones) AppendTitles(items, row);
    AddInventoryItems(catalog, items);

    for (const auto& row : milestones) {
        const std::string id = fmt::format("Set.{}.{}", row.masteryset_index, row.milestone_index);
        api::BundleInfo bundle;
        bundle.bundledVirtualCurrencies = AmountsAboveZero({{Coins, row.reward_coins},
                                                            {T1, row.reward_t1},
                                                            {T2, row.reward_t2},
                                                            {T3, row.reward_t3},
                                                            {T4, row.reward_t4},
                                                            {EMeralds, row.reward_em}});
        AppendCosmetics(bundle.bundledItems, row);
        AppendTitles(bundle.bundledItems, row);
        // Tested before `AddItem`, so a milestone that gives nothing gets no catalog item. Title
        // numbers of 0, blank cosmetics and amounts of 0 have already been left out above.
        if (bundle.bundledItems.empty() && bundle.bundledVirtualCurrencies.empty()) {
            Log::Info("Empty reward set: {}", id);
            continue;
        }
        api::CatalogItem& item = AddItem(catalog, id);
        item.bundle = std::move(bundle);
        item.consumable = UsedUpAtOnce();
    }
    return catalog;
}

BackendCatalog BuildShopBundles(const ShopBundlesContent& content,
                                const ShopBundlesPricing& pricing) {
    BackendCatalog catalog{CatalogVersions::ShopBundles};
    // This item is completed before anything else is added, as the reference may not outlast the
    // growth of the list.
    api::CatalogItem& vip = AddItem(catalog, VipItemId);
    vip.consumable = {.usagePeriod = VipSeconds, .usagePeriodGroup = VipItemId};
    vip.isStackable = true;

    std::vector<std::string> avatarItems;
    OrderedMap<std::string, std::vector<ShopBundlesContentData>> bundles;
    for (const auto& row : content) {
        if (row.bundlecontent == BundleContentAvatarItem) avatarItems.push_back(row.id);
        // Rows of one bundle need not stand together in the table; they are grouped here. A bundle
        // whose rows all have a blank id is never created and so gets no item.
        if (!Text::IsBlank(row.id)) bundles[row.bundleid].push_back(row);
    }
    AddInventoryItems(catalog, avatarItems);

    for (const auto& [id, rows] : bundles) {
        // The first pricing row with this id decides; later ones are ignored. A bundle without a
        // price is left out, since nothing could be charged for it.
        const auto price = std::ranges::find(pricing, id, &ShopBundlesPricingData::bundleid);
        if (price == pricing.end()) Log::Error("No pricing found for bundle {}", id);
        else AddShopBundle(catalog, id, rows, *price);
    }
    return catalog;
}

std::vector<ShopBundlesStore> BuildShopBundlesStores(const ShopBundlesPricing& pricing) {
    ShopBundlesStore store{"ShopBundlesStore"};
    for (const auto& row : pricing) {
        // Only the store leaves out such a bundle. `BuildShopBundles` does not look at
        // `isinstore`, so its catalog item remains.
        if (row.isinstore) store.store.push_back({row.bundleid, StorePrice(row)});
        else Log::Info("Not adding to store deprecated item: {}", row.bundleid);
    }
    return {store};
}

RewardsConfiguration BuildLeagueRewards(const LeagueRewards& firstRewards,
                                        const LeagueRewards2& secondRewards) {
    RewardsConfiguration configuration;
    for (const auto& row : firstRewards.dataArray) {
        const auto reward = LeagueRewardOf(row);
        if (!reward) continue;
        // Rows of the first table go into both configurations, under pool 0. Rows of the second go
        // only into "1", under their own pool, so "1" holds the rewards of both tables and "0"
        // those of the first alone.
        configuration.Add("0", row.category, row.tier, 0, row.rank, *reward);
        configuration.Add("1", row.category, row.tier, 0, row.rank, *reward);
    }
    for (const auto& row : secondRewards.dataArray)
        if (const auto reward = LeagueRewardOf(row))
            configuration.Add("1", row.category, row.tier, row.poolid, row.rank, *reward);
    return configuration;
}

}  // namespace vusk::CatalogBuilders
