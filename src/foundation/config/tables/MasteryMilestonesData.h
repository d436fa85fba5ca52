#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/config/tables/ProgressionTables.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

/// The milestones of one mastery set. An index is a position in `data`; one out of range has no
/// rewards and never unlocks.
struct MasteryMilestonesData {
    std::vector<MasteryChallengeSetsData> data;

    int GetFinalMilestoneIndex() const;
    std::int64_t GetMilestoneTotalCP(int index) const;
    std::int64_t GetFinalMilestoneTotalCP() const;

    /// Without the amounts that are 0.
    CurrencyAmounts GetRewards(int index) const;
    std::vector<std::string> GetAvatarRewards(int index) const;
    int GetAvatarRewardsCount(int index) const;
    std::vector<int> GetPlayerTitleRewards(int index) const;
    int GetPlayerTitleRewardsCount(int index) const;
    bool HasAvatarOrTitleReward(int index) const;

private:
    const MasteryChallengeSetsData* At(int index) const;
};

}  // namespace vusk
