#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/config/tables/Table.h"
#include "foundation/config/tables/TableEnums.h"
#include "progression/achievements/AchievementTask.h"

namespace vusk {

/// One step of an achievement. The steps of a task stand in rising order.
struct AchievementRewardsData {
    AchievementTask achievementtask{};
    int index = 0;
    int targetvalue = 0;
    RewardType rewardtype{};
    std::string id;  // The name of a `CurrencyType`, or an avatar item id.
    int value = 0;
    int displaypriority = 0;

    void MapColumns(TableRow& column);
};
using AchievementRewards = Table<AchievementRewardsData>;

/// What one day of the login bonus pays in one pool.
struct LoginBonus2Data {
    int day = 0;  // From 0.
    int poolid = 0;
    std::int64_t reward_coins = 0;
    std::int64_t reward_t1 = 0;
    std::int64_t reward_t2 = 0;
    std::int64_t reward_t3 = 0;
    std::int64_t reward_t4 = 0;
    std::int64_t reward_em = 0;

    void MapColumns(TableRow& column);
};
using LoginBonus2 = Table<LoginBonus2Data>;

/// One variant of a mastery task.
struct MasteryTasksData {
    bool isactive = false;
    std::string masterytask;  // One of `MasteryTask::All`.
    int index = 0;
    int repititionscount = 0;   // The X of the task's name.
    double secondarycount = 0;  // Its Y, where that is a number.
    MasteryCategory masterycategory{};
    MasteryTerm masteryterm{};
    std::int64_t rewardcptotal = 0;

    void MapColumns(TableRow& column);
};
using MasteryTasks = Table<MasteryTasksData>;

/// One milestone of a mastery set. The rows of a set stand in milestone order.
struct MasteryChallengeSetsData {
    int masteryset_index = 0;  // The endless set is -1.
    std::string masteryset_title;
    std::string masteryset_type;
    int milestone_index = 0;
    std::int64_t milestone_cpunlockvalue = 0;  // A running total.
    std::int64_t reward_coins = 0;
    std::int64_t reward_t1 = 0;
    std::int64_t reward_t2 = 0;
    std::int64_t reward_t3 = 0;
    std::int64_t reward_t4 = 0;
    std::int64_t reward_em = 0;
    std::vector<int> reward_playertitles;
    int reward_masterylevelincrease = 0;
    std::vector<std::string> reward_cosmetics;
    std::string no_import_emconversion;
    std::string no_import_1;
    std::string no_import_2;
    std::string no_import_baseindex;
    std::string no_import_cprequired_base;
    std::string no_import_3;

    void MapColumns(TableRow& column);
};
using MasteryChallengeSets = Table<MasteryChallengeSetsData>;

/// A title that a player can hold.
struct PlayerTitlesData {
    int index = 0;      // Stored in the save game.
    std::string title;  // Its term in the category "Titles".
    std::string type;
    std::string ui_text;
    std::string no_import_unlockconditon;
    std::string no_import_comment;

    void MapColumns(TableRow& column);
};
using PlayerTitles = Table<PlayerTitlesData>;

/// What a place in a league of the first version pays.
struct LeagueRewardsData {
    std::string category;
    int tier = 0;
    int rank = 0;  // From 0.
    RewardType rewardtype{};
    std::string id;  // The name of a `CurrencyType`, or an item id.
    int value = 0;

    void MapColumns(TableRow& column);
};
using LeagueRewards = Table<LeagueRewardsData>;

/// What a place in a league of the second version pays in one pool.
struct LeagueRewards2Data {
    std::string category;
    int tier = 0;
    int poolid = 0;
    int rank = 0;  // From 0.
    RewardType rewardtype{};
    std::string id;  // The name of a `CurrencyType`, or an item id.
    int value = 0;

    void MapColumns(TableRow& column);
};
using LeagueRewards2 = Table<LeagueRewards2Data>;

namespace VuskExtensions {

/// What a stored challenge names its row by, such as "ResolveXOps3".
std::string GetId(const MasteryTasksData& task);

}  // namespace VuskExtensions
}  // namespace vusk
