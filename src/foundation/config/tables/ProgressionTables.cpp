#include "foundation/config/tables/ProgressionTables.h"

#include "foundation/config/tables/TableReader.h"

namespace vusk {
namespace {

void MapRewards(auto& row, TableRow& column) {
    column("Reward_Coins", row.reward_coins);
    column("Reward_T1", row.reward_t1);
    column("Reward_T2", row.reward_t2);
    column("Reward_T3", row.reward_t3);
    column("Reward_T4", row.reward_t4);
    column("Reward_EM", row.reward_em);
}

}  // namespace

void AchievementRewardsData::MapColumns(TableRow& column) {
    column("ACHIEVEMENTTASK", achievementtask);
    column("Index", index);
    column("Targetvalue", targetvalue);
    column("REWARDTYPE", rewardtype);
    column("Id", id);
    column("Value", value);
    column("Displaypriority", displaypriority);
}

void LoginBonus2Data::MapColumns(TableRow& column) {
    column("Day", day);
    column("Poolid", poolid);
    MapRewards(*this, column);
}

void MasteryTasksData::MapColumns(TableRow& column) {
    column("Isactive", isactive);
    column("Masterytask", masterytask);
    column("Index", index);
    column("Repititionscount", repititionscount);
    column("Secondarycount", secondarycount);
    column("MASTERYCATEGORY", masterycategory);
    column("MASTERYTERM", masteryterm);
    column("Rewardcptotal", rewardcptotal);
}

void MasteryChallengeSetsData::MapColumns(TableRow& column) {
    column("Masteryset_Index", masteryset_index);
    column("Masteryset_Title", masteryset_title);
    column("Masteryset_Type", masteryset_type);
    column("Milestone_Index", milestone_index);
    column("Milestone_Cpunlockvalue", milestone_cpunlockvalue);
    MapRewards(*this, column);
    column("Reward_Playertitles", reward_playertitles);
    column("Reward_Masterylevelincrease", reward_masterylevelincrease);
    column("Reward_Cosmetics", reward_cosmetics);
    column("NO_IMPORT_Emconversion", no_import_emconversion);
    column("NO_IMPORT_1", no_import_1);
    column("NO_IMPORT_2", no_import_2);
    column("NO_IMPORT_Baseindex", no_import_baseindex);
    column("NO_IMPORT_Cprequired_Base", no_import_cprequired_base);
    column("NO_IMPORT_3", no_import_3);
}

void PlayerTitlesData::MapColumns(TableRow& column) {
    column("Index", index);
    column("Title", title);
    column("Type", type);
    column("UI_Text", ui_text);
    column("NO_IMPORT_Unlockconditon", no_import_unlockconditon);
    column("NO_IMPORT_Comment", no_import_comment);
}

void LeagueRewardsData::MapColumns(TableRow& column) {
    column("Category", category);
    column("Tier", tier);
    column("Rank", rank);
    column("REWARDTYPE", rewardtype);
    column("Id", id);
    column("Value", value);
}

void LeagueRewards2Data::MapColumns(TableRow& column) {
    column("Category", category);
    column("Tier", tier);
    column("Poolid", poolid);
    column("Rank", rank);
    column("REWARDTYPE", rewardtype);
    column("Id", id);
    column("Value", value);
}

std::string VuskExtensions::GetId(const MasteryTasksData& task) {
    return task.masterytask + std::to_string(task.index);
}

}  // namespace vusk
