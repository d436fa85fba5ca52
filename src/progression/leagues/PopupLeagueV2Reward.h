#pragma once

#include "foundation/config/tables/TableEnums.h"
#include "progression/leagues/LeagueRecords.h"
#include "ui/popups/PopupWithCollectReward.h"

namespace vusk {

class AnimationCanvas;
class AvatarDisplay;
class GameConfig;
class HighscoreController;
class ILeagueClient;
class IPlayerManager;
class LeagueEndController;
class TrackingController;
class VuskImage;
class VuskText;

/// One of the first places of an ended league, or the player's own result below them.
class LeagueV2RewardTopEntry : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const LeagueRanking::Entry* entry, int playersShown);

private:
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<GameController> gameController;
    Inject<GameConfig> gameConfig;

    TEMPLATE_FIELD(QQuickItem*, goSelfBackground);
    TEMPLATE_FIELD(VuskText*, rankText);
    TEMPLATE_FIELD(AvatarDisplay*, avatarDisplay);
    TEMPLATE_FIELD(VuskText*, playerNameText);
    TEMPLATE_FIELD(VuskImage*, playerFlagImage);
    TEMPLATE_FIELD(VuskText*, playerCityText);
    TEMPLATE_FIELD(VuskText*, scoreText);
};

/// The tier that a league leads to, with an arrow up or down when it changes.
class LeagueV2TierHeader : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(int tier, LeagueChangeDirection leagueChangeDirection);

private:
    Inject<GameConfig> gameConfig;

    TEMPLATE_FIELD(QQuickItem*, background);
    TEMPLATE_FIELD(QQuickItem*, detailRight);
    TEMPLATE_FIELD(QQuickItem*, goArrow);
    TEMPLATE_FIELD(VuskImage*, trophyBorderImage);
    TEMPLATE_FIELD(VuskImage*, trophyImage);
    TEMPLATE_FIELD(VuskText*, leagueTitle);
    /// 1 upright, -1 turned for a relegation.
    TEMPLATE_STATE(double, arrowScale, 1);
};

/// How a league ended: its first five, the player's place, the league he goes on in, and the
/// reward that the backend holds for him, which he collects here.
class PopupLeagueV2Reward : public PopupWithCollectReward {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int PLAYERS_SHOWN = 5;

    void Initialize(const LeagueRanking& leagueRanking);
    void Collect() override;
    void OnConfirm();
    void UserConfirmLeagueEndCommon();
    bool HasReward() const { return hasReward; }
    HighscoreUpdateDuration LeagueCategory() const { return leagueCategory; }

private:
    void Awake() override;

    Inject<IPlayerManager> playerManager;
    Inject<ILeagueClient> leagueClient;
    Inject<GameConfig> gameConfig;
    Inject<TrackingController> trackingController;
    Inject<HighscoreController> highscoreController;
    Inject<AnimationCanvas> animationCanvas;
    Inject<LeagueEndController> leagueEndController;

    TEMPLATE_FIELD(VuskButton*, buttonConfirm);
    TEMPLATE_FIELD(QQuickItem*, textDaily);
    TEMPLATE_FIELD(QQuickItem*, textWeekly);
    TEMPLATE_LIST(LeagueV2RewardTopEntry, top5);
    TEMPLATE_FIELD(QQuickItem*, yourResultsBanner);
    TEMPLATE_FIELD(LeagueV2RewardTopEntry*, playerResultWorseThanTop5);
    TEMPLATE_FIELD(QQuickItem*, goMedal);
    TEMPLATE_FIELD(VuskText*, leagueMedalRankText);
    TEMPLATE_FIELD(QQuickItem*, goDailySentence);
    TEMPLATE_FIELD(VuskText*, dailyTopXText);
    TEMPLATE_FIELD(QQuickItem*, goNewLeague);
    TEMPLATE_FIELD(QQuickItem*, goNewLeagueText);
    TEMPLATE_FIELD(LeagueV2TierHeader*, leagueV2TierHeader);
    TEMPLATE_FIELD(QQuickItem*, goRewardArea);

    LeagueRanking leagueRanking;
    HighscoreUpdateDuration leagueCategory = HighscoreUpdateDuration::Daily;
    bool hasReward = false;
};

}  // namespace vusk
