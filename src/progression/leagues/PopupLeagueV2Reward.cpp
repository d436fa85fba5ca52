/*
 * Turns one `LeagueRanking` into the result popup and handles the two ways out of it. The popup's
 * `Initialize` has to run first: it stores the ranking and category, passes entries to the rows
 * and the tier change to the header, and decides which button is active. Both buttons hide the
 * popup and confirm the league's end by its instance id; `Collect` also requests the grant and
 * starts the currency animation.
 */
#include "progression/leagues/PopupLeagueV2Reward.h"

#include <cmath>

#include "backend/account/IPlayerManager.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/RewardExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Colors.h"
#include "platform/toolkit/Localization.h"
#include "progression/leagues/BackendLeagueClient.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/HighscoreView.h"
#include "progression/leagues/ILeagueClient.h"
#include "progression/leagues/LeagueEndController.h"
#include "progression/profile/AvatarDisplay.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

// Halves go to the even side in the default rounding mode, so 10.5 is shown as 10 and 11.5 as 12.
std::string RoundedScore(double score) {
    return std::to_string(static_cast<std::int64_t>(std::nearbyint(score)));
}

}  // namespace

void LeagueV2RewardTopEntry::Initialize(const LeagueRanking::Entry* entry, int playersShown) {
    // The highlight is cleared before the null check, so a call without an entry still leaves the
    // row unmarked, while its texts keep their earlier values.
    goSelfBackground->setVisible(false);
    if (!entry) return;
    rankText->SetText(std::to_string(entry->rank + 1));
    std::string code;
    const SaveGame* saveGame = saveGameManager->GetSaveGame().get();
    if (entry->value.playerId == playerManager->PlayerMasterId()) {
        // Ranks count from 0: with five players shown, rank 4 is still marked, but rank 5, which
        // goes to the separate row below, is not.
        goSelfBackground->setVisible(entry->rank < playersShown);
        // Without a save the avatar and city are left as they were, and the flag is looked up with
        // an empty code.
        if (saveGame) {
            avatarDisplay->SetAvatar(saveGame->avatar);
            code = saveGame->startTwoLetterCountryCode.value_or("");
            playerCityText->SetText(saveGame->homeBaseCityName.value_or(""));
        }
        const std::string name = gameController->PlayerName();
        playerNameText->SetText(name.empty() ? entry->value.name : name);
    } else {
        // A player without custom data still gets every field set, with an empty part list, code
        // and city, so nothing of an earlier entry stays on the row.
        const auto& profile = entry->value.customData;
        avatarDisplay->SetAvatar(
            AvatarSaveData::FromList(profile ? profile->avatar : AvatarSaveData::PartList{}));
        playerNameText->SetText(entry->value.name);
        code = profile ? profile->homeBaseTwoLetterCode : "";
        playerCityText->SetText(profile ? profile->homeBaseCityName : "");
    }
    // The code is lowered before the lookup, so "CH" and "ch" find the same flag.
    playerFlagImage->SetSprite(gameConfig->countryFlagsConfig.FindSpriteSafe(Text::ToLower(code)));
    scoreText->SetText(RoundedScore(entry->score));
}

void LeagueV2TierHeader::Initialize(int tier, LeagueChangeDirection leagueChangeDirection) {
    constexpr int Highest = static_cast<int>(LeagueTier::Diamond);
    // The result is held within the enum: Gold (2) with LevelUp gives Platin (3), while Diamond
    // with LevelUp stays at 4 and Bronze with LevelDown stays at 0.
    int shown = tier;
    if (leagueChangeDirection == LeagueChangeDirection::LevelDown) shown = std::max(tier - 1, 0);
    else if (leagueChangeDirection == LeagueChangeDirection::LevelUp)
        shown = std::min(tier + 1, Highest);
    const auto shownTier = static_cast<LeagueTier>(shown);
    // Without a config entry the colours and badge stay as they are, but the title and arrow below
    // are still set.
    if (const LeagueConfig* config = gameConfig->leagueConfigs.Find(shownTier)) {
        const QColor main = ToQt(config->mainColor);
        background->setProperty("color", main);
        trophyBorderImage->SetTint(main);
        trophyImage->SetSprite(config->spriteBadge);
        detailRight->setProperty("color", ToQt(config->detailRightColor));
    }
    // The enum's name is part of the term, as in League_RankGold, so renaming a tier also changes
    // the term that is looked up.
    leagueTitle->SetTerm("League_Rank" + EnumName(shownTier));
    // Compares the tiers after the limit is applied, so LevelUp in Diamond shows no arrow.
    goArrow->setVisible(shown != tier);
    Publish(arrowScale, leagueChangeDirection == LeagueChangeDirection::LevelDown ? -1.0 : 1.0);
}

void PopupLeagueV2Reward::Awake() {
    PopupWithCollectReward::Awake();
    buttonConfirm->AddOnClickListener(this, &PopupLeagueV2Reward::OnConfirm);
}

void PopupLeagueV2Reward::Initialize(const LeagueRanking& ranking) {
    leagueRanking = ranking;
    leagueCategory = BackendLeagueClient::ParseLeagueDuration(ranking.leagueInfo);
    const bool isDaily = leagueCategory == HighscoreUpdateDuration::Daily;
    textDaily->setVisible(isDaily);
    textWeekly->setVisible(!isDaily);

    const auto& entries = ranking.Entries();
    for (int i = 0; i < top5.size(); ++i) {
        const auto* entry =
            i < std::ssize(entries) ? &entries[static_cast<std::size_t>(i)] : nullptr;
        // Rows beyond the end of the ranking are hidden: with three entries, the fourth and fifth
        // disappear.
        top5[i]->setVisible(entry != nullptr);
        if (entry) top5[i]->Initialize(entry, PLAYERS_SHOWN);
    }

    const auto* own = ranking.FindEntry(playerManager->PlayerMasterId());
    const bool inTop = own && own->rank < PLAYERS_SHOWN;
    yourResultsBanner->setVisible(!inTop);
    // A player without an entry counts as outside the top, so the banner shows, but there is no
    // result row or medal for him.
    playerResultWorseThanTop5->setVisible(own && !inTop);
    goMedal->setVisible(inTop);
    leagueMedalRankText->SetText(own ? std::to_string(own->rank + 1) : "");

    LeagueChangeDirection change = LeagueChangeDirection::None;
    if (inTop) {
        dailyTopXText->SetTerm("League_DailyRankTopFive");
        change = HighscoreController::GetChangeDir(&ranking, static_cast<int>(own->rank));
    } else if (own) {
        playerResultWorseThanTop5->Initialize(own, PLAYERS_SHOWN);
        dailyTopXText->SetTerm("League_DailyRankRegular", {{"0", std::to_string(own->rank + 1)}});
        change = HighscoreController::GetChangeDir(&ranking, static_cast<int>(own->rank));
    } else {
        dailyTopXText->SetText("");
    }
    goDailySentence->setVisible(isDaily);
    goNewLeague->setVisible(!isDaily);
    goNewLeagueText->setVisible(!isDaily && change != LeagueChangeDirection::None);
    leagueV2TierHeader->Initialize(ranking.leagueInfo ? ranking.leagueInfo->tier : 0, change);

    Costs reward;
    // Pending rewards are summed only for a player in the top five. For anyone else the sum stays
    // empty, which hides the reward area and makes confirm the active button.
    if (inTop)
        for (const GrantedReward& pending :
             HighscoreView::FindPendingRewardsForLeagueInstance(ranking))
            if (const auto [currency, amount] = VuskExtensions::ToCurrency(pending); amount > 0)
                reward.Add(currency, amount);
    // The sum is handed to the base popup, from which `Collect` reads it back for the animation.
    SetBonusData(reward);
    hasReward = !reward.Values().empty();
    goRewardArea->setVisible(hasReward);
    buttonCollect->SetActive(hasReward);
    buttonConfirm->SetActive(!hasReward);
}

void PopupLeagueV2Reward::Collect() {
    if (isCollected) return Log::Warning("Already clicked to collect");
    // Set before anything else happens, so a repeated click neither confirms the league again nor
    // sends a second request.
    isCollected = true;
    Hide();
    UserConfirmLeagueEndCommon();
    const std::string instanceId = leagueRanking.InstanceId();
    // Comes after the league's end is confirmed, so an empty id stops only the grant request and
    // the animation.
    if (instanceId.empty())
        return Log::Error("League instance id is null or empty. Cannot grant reward.");

    // Read before the request goes out. The animation shows this sum from `Initialize` and does
    // not wait here for the backend's answer.
    const Costs reward = BonusData();
    leagueEndController->CollectRewards(instanceId, leagueCategory);
    animationCanvas->Currency(reward.Values(), animationCanvas->GetAnchoredPosition(*goRewardArea),
                              false);
}

void PopupLeagueV2Reward::OnConfirm() {
    Hide();
    UserConfirmLeagueEndCommon();
}

// Shared by both buttons, so the league's end is confirmed whether or not there was a reward to
// collect.
void PopupLeagueV2Reward::UserConfirmLeagueEndCommon() {
    leagueEndController->ConfirmLeagueEnd(leagueRanking.InstanceId());
}

}  // namespace vusk

#include "moc_PopupLeagueV2Reward.cpp"
