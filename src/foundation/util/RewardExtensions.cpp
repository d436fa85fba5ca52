/*
 * Names the rewards in table rows by text ids and turns rewards into amounts of currency. A day's
 * row becomes a bag that AddIfValueNot0 fills column by column, while a granted reward becomes one
 * pair of currency and amount. Where no currency can be found, the pair is zero coins, so a caller
 * can add it without a check.
 */
#include "foundation/util/RewardExtensions.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "progression/leagues/Reward.h"

namespace vusk::VuskExtensions {

std::string GetItemId(const AchievementRewardsData& row) {
    return fmt::format("{}.{}", row.achievementtask, row.index);
}

std::string GetItemId(const LoginBonus2Data& row) {
    return fmt::format("loginBonus.{}", row.day);
}

std::string GetRewardId(const MasteryChallengeSetsData& row) {
    return fmt::format("Set.{}.{}", row.masteryset_index, row.milestone_index);
}

CurrencyAmounts ToDictionary(const LoginBonus2Data& row) {
    CurrencyAmounts bag;
    AddIfValueNot0(bag, CurrencyType::Coins, row.reward_coins);
    AddIfValueNot0(bag, CurrencyType::EMeralds, row.reward_em);
    AddIfValueNot0(bag, CurrencyType::T1, row.reward_t1);
    AddIfValueNot0(bag, CurrencyType::T2, row.reward_t2);
    AddIfValueNot0(bag, CurrencyType::T3, row.reward_t3);
    AddIfValueNot0(bag, CurrencyType::T4, row.reward_t4);
    return bag;
}

void AddIfValueNot0(CurrencyAmounts& bag, CurrencyType currency, std::int64_t value) {
    // Sets the amount instead of adding to it: a second call for the same currency replaces the
    // first. A negative value is stored as well.
    if (value != 0) bag[currency] = value;
}

std::pair<CurrencyType, std::int64_t> ToCurrency(const GrantedReward& grantedReward) {
    if (grantedReward.type != RewardType::Currency) {
        Log::Info("reward is not of type currency. Returning empty bag coins.");
        return {CurrencyType::Coins, 0};
    }

    const std::string& id = grantedReward.id;
    if (id == VUSKCurrencies::Coins) return {CurrencyType::Coins, grantedReward.value};
    if (id == VUSKCurrencies::EMeralds) return {CurrencyType::EMeralds, grantedReward.value};
    // The id may also be an enum value's name or its number as text. An id that is no number
    // parses to an empty optional, which equals no currency's number.
    for (const CurrencyType currency : EnumValues<CurrencyType>())
        if (id == EnumName(currency) || Text::ParseInt(id) == static_cast<int>(currency))
            return {currency, grantedReward.value};
    return {CurrencyType::Coins, 0};
}

}  // namespace vusk::VuskExtensions
