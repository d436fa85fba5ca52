#include "foundation/config/tables/MasteryMilestonesData.h"

#include <algorithm>
#include <limits>

#include "platform/base/Text.h"

namespace vusk {

int MasteryMilestonesData::GetFinalMilestoneIndex() const {
    const auto last =
        std::ranges::max_element(data, {}, &MasteryChallengeSetsData::milestone_index);
    return last == data.end() ? 0 : last->milestone_index;
}

std::int64_t MasteryMilestonesData::GetMilestoneTotalCP(int index) const {
    const auto* row = At(index);
    return row ? row->milestone_cpunlockvalue : std::numeric_limits<std::int64_t>::max();
}

std::int64_t MasteryMilestonesData::GetFinalMilestoneTotalCP() const {
    return GetMilestoneTotalCP(GetFinalMilestoneIndex());
}

CurrencyAmounts MasteryMilestonesData::GetRewards(int index) const {
    CurrencyAmounts rewards;
    const auto* row = At(index);
    if (!row) return rewards;
    const auto add = [&rewards](CurrencyType currency, std::int64_t amount) {
        if (amount != 0) rewards[currency] = amount;
    };
    add(CurrencyType::Coins, row->reward_coins);
    add(CurrencyType::EMeralds, row->reward_em);
    add(CurrencyType::T1, row->reward_t1);
    add(CurrencyType::T2, row->reward_t2);
    add(CurrencyType::T3, row->reward_t3);
    add(CurrencyType::T4, row->reward_t4);
    return rewards;
}

std::vector<std::string> MasteryMilestonesData::GetAvatarRewards(int index) const {
    const auto* row = At(index);
    if (!row) return {};
    auto items = row->reward_cosmetics;
    std::erase_if(items, Text::IsBlank);
    return items;
}

int MasteryMilestonesData::GetAvatarRewardsCount(int index) const {
    return static_cast<int>(GetAvatarRewards(index).size());
}

std::vector<int> MasteryMilestonesData::GetPlayerTitleRewards(int index) const {
    const auto* row = At(index);
    if (!row) return {};
    auto titles = row->reward_playertitles;
    std::erase(titles, 0);
    return titles;
}

int MasteryMilestonesData::GetPlayerTitleRewardsCount(int index) const {
    return static_cast<int>(GetPlayerTitleRewards(index).size());
}

bool MasteryMilestonesData::HasAvatarOrTitleReward(int index) const {
    return GetAvatarRewardsCount(index) > 0 || GetPlayerTitleRewardsCount(index) > 0;
}

const MasteryChallengeSetsData* MasteryMilestonesData::At(int index) const {
    return index >= 0 && index < std::ssize(data) ? &data[static_cast<std::size_t>(index)]
                                                  : nullptr;
}

}  // namespace vusk
