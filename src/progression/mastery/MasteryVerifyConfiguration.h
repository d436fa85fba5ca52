#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/config/tables/EconomyTables.h"
#include "foundation/config/tables/ProgressionTables.h"
#include "platform/net/Json.h"

namespace vusk {

/// The challenge points that each task pays, by its id.
struct MasteryTaskRewards {
    std::map<std::string, std::int64_t> rewards;

    void AddOrOverwrite(const MasteryTasksData& data);
    /// 0 for an unknown id.
    std::int64_t Get(const std::string& id) const;
    void MapJson(JsonFields& field);
};

/// What the milestones of one set require and which of them raise the level, by milestone index.
struct MasterySetConfig {
    std::map<int, int> milestoneUnlockValues;
    std::map<int, int> masteryLevelRewards;

    void AddOrOverwrite(int milestoneIndex, std::int64_t unlockValue, int masteryLevelReward);
    /// The largest `int` for an unknown milestone.
    int GetUnlockValue(int milestoneIndex) const;
    void MapJson(JsonFields& field);
};

/// All sets, by their index.
struct MasterySetsConfig {
    std::map<int, MasterySetConfig> sets;

    void AddOrOverwrite(int setIndex, int milestoneIndex, std::int64_t unlockValue,
                        int masteryLevelReward);
    const MasterySetConfig* GetSetConfig(int setIndex) const;
    void MapJson(JsonFields& field);
};

/// The document from which the backend's mastery functions know the tables.
struct MasteryVerifyConfiguration {
    static constexpr const char* FileName = "MasteryVerifyConfiguration.json";
    static constexpr const char* RerollCostKey = "masteryChallengeRerollCostEM";
    static constexpr int DefaultRerollCost = 5;

    static MasteryVerifyConfiguration FromTables(const MasteryTasks& tasks,
                                                 const MasteryChallengeSets& milestones,
                                                 const GameSettings& settings);

    MasteryTaskRewards masteryTaskRewards;
    int masteryChallengeRerollCostEM = DefaultRerollCost;
    MasterySetsConfig masterySetsConfig;

    void MapJson(JsonFields& field);
};

/// The emeralds that a slot's next reroll costs: the first is free, and from the second on the
/// price doubles.
std::int64_t RerollPrice(int rerollCounter, int basePrice);

}  // namespace vusk
