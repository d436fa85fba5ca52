/*
 * Gathers the task rewards, the milestones and the reroll cost from the game's tables into one
 * document, and computes the price of a reroll. FromTables fills the nested maps row by row, and
 * the MapJson methods name the fields under which they are stored. Where a key occurs twice, the
 * later row wins.
 */
#include "progression/mastery/MasteryVerifyConfiguration.h"

#include "platform/base/Math.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

void MasteryTaskRewards::AddOrOverwrite(const MasteryTasksData& data) {
    rewards[VuskExtensions::GetId(data)] = data.rewardcptotal;
}

std::int64_t MasteryTaskRewards::Get(const std::string& id) const {
    const auto found = rewards.find(id);
    return found == rewards.end() ? 0 : found->second;
}

void MasteryTaskRewards::MapJson(JsonFields& field) {
    field("Rewards", rewards);
}

void MasterySetConfig::AddOrOverwrite(int milestoneIndex, std::int64_t unlockValue,
                                      int masteryLevelReward) {
    milestoneUnlockValues[milestoneIndex] = Math::Truncate(static_cast<double>(unlockValue));
    masteryLevelRewards[milestoneIndex] = masteryLevelReward;
}

// For an unknown milestone the huge threshold keeps it out of reach, where 0 would unlock it at
// once.
int MasterySetConfig::GetUnlockValue(int milestoneIndex) const {
    const auto found = milestoneUnlockValues.find(milestoneIndex);
    return found == milestoneUnlockValues.end() ? std::numeric_limits<int>::max() : found->second;
}

void MasterySetConfig::MapJson(JsonFields& field) {
    field("MilestoneUnlockValues", milestoneUnlockValues);
    field("MasteryLevelRewards", masteryLevelRewards);
}

void MasterySetsConfig::AddOrOverwrite(int setIndex, int milestoneIndex, std::int64_t unlockValue,
                                       int masteryLevelReward) {
    // The index operator creates the set at its first milestone, so sets need no registration and
    // their rows may come in any order.
    sets[setIndex].AddOrOverwrite(milestoneIndex, unlockValue, masteryLevelReward);
}

// The pointer leads into the map and is valid only as long as this configuration lives and keeps
// the entry.
const MasterySetConfig* MasterySetsConfig::GetSetConfig(int setIndex) const {
    const auto found = sets.find(setIndex);
    return found == sets.end() ? nullptr : &found->second;
}

void MasterySetsConfig::MapJson(JsonFields& field) {
    field("Sets", sets);
}

MasteryVerifyConfiguration MasteryVerifyConfiguration::FromTables(
    const MasteryTasks& tasks, const MasteryChallengeSets& milestones,
    const GameSettings& settings) {
    MasteryVerifyConfiguration config;
    for (const auto& row : tasks) config.masteryTaskRewards.AddOrOverwrite(row);
    // There is no early exit, so the last row with the key decides. A value that does not parse
    // gives the default of 5, as does a table without the key, through the member's initial value.
    for (const auto& row : settings)
        if (row.keyname == RerollCostKey)
            config.masteryChallengeRerollCostEM =
                Text::ParseInt(row.keyvalue).value_or(DefaultRerollCost);
    for (const auto& row : milestones)
        config.masterySetsConfig.AddOrOverwrite(row.masteryset_index, row.milestone_index,
                                                row.milestone_cpunlockvalue,
                                                row.reward_masterylevelincrease);
    return config;
}

void MasteryVerifyConfiguration::MapJson(JsonFields& field) {
    field("MasteryTaskRewards", masteryTaskRewards);
    field("MasteryChallengeRerollCostEM", masteryChallengeRerollCostEM);
    field("MasterySetsConfig", masterySetsConfig);
}

std::int64_t RerollPrice(int rerollCounter, int basePrice) {
    if (rerollCounter <= 0) return 0;
    // With a base price of 5, counters 0, 1, 2 and 3 give 0, 5, 10 and 20. The doubling is done in
    // floating point, so a high counter does not overflow an int on the way.
    return Math::Truncate<std::int64_t>(std::ldexp(basePrice, rerollCounter - 1));
}

}  // namespace vusk
