/*
 * Fills the achievement rows of a profile. The first update while the page is visible subscribes
 * to counter changes and creates the rows; each update then hands them the viewed player before
 * they redraw. Between updates, a changed counter redraws just the rows of its task. A row takes
 * its progress from the controller's counters and, when a player is set, replaces the stars with
 * that player's.
 */
#include "progression/achievements/ProfileAchievements.h"

#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Stage.h"
#include "progression/achievements/AchievementController.h"
#include "progression/leagues/PlayerInfo.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

int StarsOf(const PlayerInfo& player, AchievementTask task) {
    // Without custom data or an entry for the task the answer is 0, and a negative count is raised
    // to 0.
    if (player.customData)
        for (const auto& [listed, stars] : player.customData->achievements)
            if (listed == task) return std::max(stars, 0);
    return 0;
}

}  // namespace

void ProfileAchievementDisplay::UpdateUI() {
    AbstractAchievementDisplay::UpdateUI();
    ShowProgress();
    goOtherPlayer->setVisible(IsViewingOtherPlayer());
    if (IsViewingOtherPlayer()) ShowOtherPlayer();
    // Comes last because ShowOtherPlayer replaces the star count: the tint follows the player
    // being viewed.
    imageIcon->SetTint(starsDisplay->StarCount() > 0 ? colorAchieved : colorNotAchieved);
}

void ProfileAchievementDisplay::ShowProgress() {
    const bool isComplete =
        achievementController->GetStarCount(*achievement) >= achievement->TierCount();
    goProgress->setVisible(!isComplete);
    goReward->setVisible(!isComplete);
    goCompleted->setVisible(isComplete);
    if (isComplete) return;

    const int counter = achievementController->GetStatValue(*achievement);
    const int target = achievementController->GetTargetValue(*achievement);
    // The cast keeps the fraction: 3 of 4 fills 0.75, where integer division would give 0.
    progressFill->SetAmount(target > 0 ? static_cast<double>(counter) / target : 0);
    textProgress->SetText(fmt::format("{}/{}", counter, target));
}

void ProfileAchievementDisplay::ShowOtherPlayer() {
    const int stars = StarsOf(*playerInfo, achievement->achievementTask);
    starsDisplay->SetStarCount(stars);
    // The star count is the index of the next tier. Of 5 tiers, 0 stars picks tier 0, and 5 stars
    // is clamped to tier 4, the last.
    ShowTexts(*textTitleOther, *textDescriptionOther,
              achievement->FindTier(std::min(stars, achievement->TierCount() - 1)));
}

void ProfileAchievements::UpdateUI() {
    if (!isVisible()) return;
    if (rows.empty()) Initialize();
    for (ProfileAchievementDisplay* row : rows) {
        row->SetPlayerInfo(GetPlayerInfo());
        row->UpdateUI();
    }
}

void ProfileAchievements::Initialize() {
    achievementController->OnStatChanged.Subscribe(this, &ProfileAchievements::UpdateRow);

    std::vector<const Achievement*> shown;
    // Leaving out achievements without tiers lets the sort read tier 0 directly. Equal priorities
    // keep the order of the tasks.
    for (const Achievement& achievement : achievementController->achievements)
        if (achievement.TierCount() > 0) shown.push_back(&achievement);
    std::ranges::stable_sort(shown, {}, [](const Achievement* achievement) {
        return achievement->FindTier(0)->displaypriority;
    });
    for (const Achievement* achievement : shown)
        rows.emplace_back(Stage::Create<ProfileAchievementDisplay>(*rowTemplate, *content))
            ->SetAchievement(*achievement);
}

void ProfileAchievements::UpdateRow(AchievementTask task) {
    for (ProfileAchievementDisplay* row : rows)
        if (row->GetAchievement()->achievementTask == task) row->UpdateUI();
}

}  // namespace vusk

#include "moc_ProfileAchievements.cpp"
