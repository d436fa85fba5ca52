#pragma once

#include <optional>
#include <string>

#include "progression/achievements/AchievementTask.h"
#include "progression/profile/PlayerStatsSaveData.h"
#include "state/records/AvatarSaveData.h"

namespace vusk {

/// What other players may see of a player.
/// Placeholder: it has no JSON form yet.
struct PlayerInfoCustomData {
    AvatarSaveData::PartList avatar;
    std::string homeBaseCityName;
    std::string homeBaseTwoLetterCode = "ch";
    /// The stars of each task.
    std::vector<std::pair<AchievementTask, int>> achievements;
    std::int64_t dailyScore = 0;
    bool isVIP = false;
    /// For each row of the unit table the highest level owned, or -1.
    std::vector<int> unitLevels;
    PlayerStatsSaveData::StatList playerStats;
    int playerTitleIndex = 0;
    std::int64_t masteryLevel = 0;
    int cityCount = 0;
};

/// A player as the leagues show them.
/// Placeholder: it has no JSON form yet.
struct PlayerInfo {
    std::string name;
    std::string playerId;
    std::optional<PlayerInfoCustomData> customData;
};

}  // namespace vusk
