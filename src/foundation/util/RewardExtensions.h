#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/config/tables/ProgressionTables.h"
#include "platform/base/Math.h"
#include "state/economy/CurrencyType.h"

namespace vusk {
struct GrantedReward;
}

/// The ids under which the backend knows rewards, bags of currency, and a leaderboard's texts.
namespace vusk::VuskExtensions {

/// "ResolveXOps.2"
std::string GetItemId(const AchievementRewardsData& row);
/// "loginBonus.3"
std::string GetItemId(const LoginBonus2Data& row);
/// "Set.1.4"
std::string GetRewardId(const MasteryChallengeSetsData& row);
inline int GetSetId(const MasteryChallengeSetsData& row) {
    return row.masteryset_index;
}

/// What the day pays, without the currencies of which it pays none.
CurrencyAmounts ToDictionary(const LoginBonus2Data& row);
void AddIfValueNot0(CurrencyAmounts& bag, CurrencyType currency, std::int64_t value);
inline CurrencyAmounts ToReward(std::int64_t value, CurrencyType currency) {
    return CurrencyTools::ToDictionary(currency, value);
}
/// No coins for a reward that is no known currency.
std::pair<CurrencyType, std::int64_t> ToCurrency(const GrantedReward& grantedReward);

template <class LeaderboardEntry>
std::string GetDisplayScore(const LeaderboardEntry& entry) {
    return std::to_string(Math::Truncate<std::int64_t>(Math::Round(entry.score)));
}

/// An entry's rank counts from 0, a shown one from 1.
template <class LeaderboardEntry>
std::string GetDisplayRank(const LeaderboardEntry& entry) {
    return std::to_string(entry.rank + 1);
}

}  // namespace vusk::VuskExtensions
