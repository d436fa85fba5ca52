/*
 * Fills the first system's result popup from one `LeagueRanking` and sends the request to collect.
 * `SetLeagueRanking` stores the ranking, shows the tier it was played in, works out the tier that
 * follows from the player's rank, and picks the collect or the confirm layout by whether a reward
 * is pending. It then feeds the top rows, whose setters each store one value and redraw the row
 * through `UpdateUI`. `Collect` uses the stored ranking and category, so the ranking has to be set
 * first.
 */
#include "progression/leagues/PopupLeagueReward.h"

#include <cmath>

#include "backend/account/IPlayerManager.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/RewardExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Colors.h"
#include "progression/leagues/BackendLeagueClient.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/HighscoreView.h"
#include "progression/leagues/ILeagueClient.h"
#include "progression/leagues/LeagueEndController.h"
#include "progression/profile/AvatarDisplay.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

// Rounds to the nearest whole number. In the default rounding mode a half goes to the even side,
// so 2.5 gives 2 and 3.5 gives 4.
std::string RoundedScore(double score) {
    return std::to_string(static_cast<std::int64_t>(std::nearbyint(score)));
}

/// The first league system moves only between its three tiers.
LeagueTier NextTier(LeagueTier tier, LeagueChangeDirection change) {
    using enum LeagueTier;
    using enum LeagueChangeDirection;
    if (tier == Bronze && change == LevelUp) return Silver;
    if (tier == Silver && change == LevelUp) return Gold;
    if (tier == Gold && change == LevelDown) return Silver;
    if (tier == Silver && change == LevelDown) return Bronze;
    // Any other pair keeps the tier: Gold with LevelUp stays Gold, Bronze with LevelDown stays
    // Bronze, and Platin and Diamond do not move at all.
    return tier;
}

void Paint(const QList<QQuickItem*>& items, const GameConfig& config, LeagueTier tier) {
    const LeagueConfig* found = config.leagueConfigs.Find(tier);
    // A tier without a config entry leaves the items in the colour they had.
    if (!found) return;
    for (QQuickItem* item : items) item->setProperty("color", ToQt(found->mainColor));
}

void ShowOnly(const QList<LeagueTierElements*>& elements, LeagueTier tier) {
    for (const LeagueTierElements* element : elements)
        element->LeagueTitle()->setVisible(element->Tier() == tier);
}

}  // namespace

void LeagueRewardTopEntry::SetDisplayRank(std::string value) {
    displayRank = std::move(value);
    UpdateUI();
}

void LeagueRewardTopEntry::SetDisplayScore(std::string value) {
    displayScore = std::move(value);
    UpdateUI();
}

void LeagueRewardTopEntry::SetPlayerInfo(std::optional<PlayerInfo> value) {
    playerInfo = std::move(value);
    UpdateUI();
}

void LeagueRewardTopEntry::SetIsSelf(bool value) {
    isSelf = value;
    UpdateUI();
}

void LeagueRewardTopEntry::SetIsFirstPlace(bool value) {
    Publish(isFirstPlace, value);
    UpdateUI();
}

void LeagueRewardTopEntry::SetLeagueTier(LeagueTier value) {
    leagueTier = value;
    UpdateUI();
}

// Draws from the stored values alone, so the setters may be called in any order. Without player
// info the avatar and score are hidden while the rank stays.
void LeagueRewardTopEntry::UpdateUI() {
    textScore->SetText(displayScore);
    textRank->SetText(displayRank);
    avatarDisplay->setVisible(playerInfo.has_value());
    textScore->setVisible(playerInfo.has_value());
    textName->SetText(playerInfo ? playerInfo->name : "");
    if (playerInfo && playerInfo->customData)
        avatarDisplay->SetAvatar(AvatarSaveData::FromList(playerInfo->customData->avatar));
    // Runs after the general case to override it: the save's avatar replaces the one from the
    // ranking, and the ranking's name is used only when the game controller has none.
    if (isSelf) {
        if (const auto saveGame = saveGameManager->GetSaveGame())
            avatarDisplay->SetAvatar(saveGame->avatar);
        const std::string name = gameController->PlayerName();
        textName->SetText(name.empty() && playerInfo ? playerInfo->name : name);
    }
    Paint(tierColorElements, *gameConfig, leagueTier);
}

Routine LeagueRewardTopEntry::Relayout() {
    co_await Frames{1};
    layoutScoreWithTrophy->setVisible(false);
    layoutScoreWithTrophy->setVisible(true);
}

void PopupLeagueReward::Awake() {
    PopupWithCollectReward::Awake();
    buttonConfirm->AddOnClickListener(this, &PopupLeagueReward::OnConfirm);
}

void PopupLeagueReward::Start() {
    // The rank label and first-place mark depend only on a row's position, so they are set once
    // here and `SetLeagueRanking` does not touch them.
    for (int i = 0; i < top3.size(); ++i) {
        top3[i]->SetDisplayRank(std::to_string(i + 1));
        top3[i]->SetIsFirstPlace(i == 0);
    }
}

void PopupLeagueReward::SetLeagueRanking(const LeagueRanking& value) {
    leagueRanking = value;
    // Without league info the tier falls back to 0, which is Bronze.
    const auto tier = static_cast<LeagueTier>(value.leagueInfo ? value.leagueInfo->tier : 0);
    ShowOnly(tierElementsRank, tier);
    Paint(colorElementsRank, *gameConfig, tier);

    Costs reward;
    // Only positive amounts are added, so `reward` stays empty when nothing of value is pending.
    // The choice of layout below relies on that.
    for (const GrantedReward& pending : HighscoreView::FindPendingRewardsForLeagueInstance(value))
        if (const auto [currency, amount] = VuskExtensions::ToCurrency(pending); amount > 0)
            reward.Add(currency, amount);
    SetBonusData(reward);
    if (const auto saveGame = saveGameManager->GetSaveGame()) {
        playerName->SetText(saveGame->playerName);
        avatarDisplay->SetAvatar(saveGame->avatar);
    }

    const std::string self = playerManager->PlayerMasterId();
    LeagueTier next = tier;
    // Ranks count from 0, so rank 0 is shown as 1. If the player has no entry, the rank and score
    // texts are not touched and the next tier stays the same as the current one.
    if (const auto* own = value.FindEntry(self)) {
        textRank->SetText(std::to_string(own->rank + 1));
        textScore->SetText(RoundedScore(own->score));
        if (playerName->GetText().empty()) playerName->SetText(own->value.name);
        next =
            NextTier(tier, HighscoreController::GetChangeDir(&value, static_cast<int>(own->rank)));
    }
    ShowOnly(tierElementsLeague, next);
    Paint(colorElementsLeague, *gameConfig, next);

    leagueCategory = BackendLeagueClient::ParseLeagueDuration(value.leagueInfo);
    const bool hasReward = !reward.Values().empty();
    for (QQuickItem* item :
         {containerButtonCollect, containerReward, rewardParticlesCamera, rewardParticlesTexture})
        item->setVisible(hasReward);
    buttonConfirm->SetActive(!hasReward);
    containerNoReward->setVisible(!hasReward);
    textDaily->setVisible(leagueCategory == HighscoreUpdateDuration::Daily);
    // Any category other than Daily shows the weekly text.
    textWeekly->setVisible(leagueCategory != HighscoreUpdateDuration::Daily);

    const auto& entries = value.Entries();
    for (int i = 0; i < top3.size(); ++i) {
        LeagueRewardTopEntry* row = top3[i];
        // There may be fewer entries than rows: with two entries, the third row gets no player
        // info, an empty score and no self mark.
        const auto* entry =
            i < std::ssize(entries) ? &entries[static_cast<std::size_t>(i)] : nullptr;
        row->SetPlayerInfo(entry ? std::optional(entry->value) : std::nullopt);
        row->SetLeagueTier(tier);
        row->SetDisplayScore(entry ? RoundedScore(entry->score) : "");
        row->SetIsSelf(entry && entry->value.playerId == self);
    }
}

void PopupLeagueReward::Collect() {
    // A second click ends here, before another request for the same league can go out.
    if (isCollected) return Log::Warning("Already clicked to collect");
    isCollected = true;
    Hide();
    leagueEndController->CollectRewards(leagueRanking.InstanceId(), leagueCategory);
}

}  // namespace vusk

#include "moc_PopupLeagueReward.cpp"
