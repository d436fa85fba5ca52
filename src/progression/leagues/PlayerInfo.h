#pragma once

#include <optional>
#include <string>

#include "progression/achievements/AchievementTask.h"
#include "progression/profile/PlayerStatsSaveData.h"
#include "state/records/AvatarSaveData.h"

namespace vusk {

/// What other players may see of a player. It travels with the leagues' upper-camel keys, and is
/// kept in "friendsInfo.json" the same way.
struct PlayerInfoCustomData {
    static constexpr bool KeysIgnoreCase = true;
    static constexpr std::size_t LongestCityName = 20;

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

    void MapJson(JsonFields& field);
};

/// A player as the leagues show them.
struct PlayerInfo {
    static constexpr bool KeysIgnoreCase = true;

    std::string name;
    std::string playerId;
    std::optional<PlayerInfoCustomData> customData;

    void MapJson(JsonFields& field);
};

}  // namespace vusk
