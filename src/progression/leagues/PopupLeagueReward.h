/*
 * Declares the result popup of the first league system and the two template pieces it fills. The
 * popup takes a ranking, hands each row its values and switches tier elements on or off; a row
 * keeps its values in plain fields and redraws itself from them. The ranking and its category stay
 * in the popup until the player collects.
 */
#pragma once

#include "foundation/config/tables/TableEnums.h"
#include "platform/engine/Routine.h"
#include "progression/leagues/LeagueRecords.h"
#include "ui/popups/PopupWithCollectReward.h"

namespace vusk {

class AvatarDisplay;
class GameConfig;
class HighscoreController;
class ILeagueClient;
class LeagueEndController;
class IPlayerManager;
class TrackingController;
class VuskText;

/// What a template shows for one tier only.
class LeagueTierElements : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    // The template gives the tier as a number in the enum's order, from 0 for Bronze to 4 for
    // Diamond.
    LeagueTier Tier() const { return static_cast<LeagueTier>(tier); }
    QQuickItem* LeagueTitle() const { return leagueTitle; }

private:
    TEMPLATE_OPTION(int, tier);
    TEMPLATE_FIELD(QQuickItem*, leagueTitle);
};

/// One of the first three of an ended league, in the first league system's popup.
class LeagueRewardTopEntry : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetDisplayRank(std::string value);
    void SetDisplayScore(std::string value);
    void SetPlayerInfo(std::optional<PlayerInfo> value);
    void SetIsSelf(bool value);
    void SetIsFirstPlace(bool value);
    void SetLeagueTier(LeagueTier value);

private:
    // The routine waits a frame before it toggles the score layout, so that happens after this
    // call has returned.
    void Start() override { StartRoutine(Relayout()); }
    Routine Relayout();
    void UpdateUI();

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;

    TEMPLATE_FIELD(VuskText*, textName);
    TEMPLATE_FIELD(VuskText*, textScore);
    TEMPLATE_FIELD(VuskText*, textRank);
    TEMPLATE_FIELD(AvatarDisplay*, avatarDisplay);
    TEMPLATE_LIST(QQuickItem, tierColorElements);
    TEMPLATE_FIELD(QQuickItem*, layoutScoreWithTrophy);
    TEMPLATE_STATE(bool, isFirstPlace);

    std::string displayRank;
    std::string displayScore;
    // Empty for a place that has no entry in the ranking.
    std::optional<PlayerInfo> playerInfo;
    // When set, the name and avatar come from the local player first, and from `playerInfo` only
    // where those are missing.
    bool isSelf = false;
    // Picks the colour of `tierColorElements`. The popup passes the tier the league was played in,
    // not the one that follows.
    LeagueTier leagueTier = LeagueTier::Bronze;
};

/// How a league of the first system ended, with its first three. No flow opens it any more.
class PopupLeagueReward : public PopupWithCollectReward {
    Q_OBJECT
    QML_ELEMENT

public:
    // Has to come before `Collect`, which reads the ranking and category stored here.
    void SetLeagueRanking(const LeagueRanking& value);
    HighscoreUpdateDuration LeagueCategory() const { return leagueCategory; }
    void Collect() override;
    // Only closes the popup and asks for no grant; its button is active only when no reward is
    // pending.
    void OnConfirm() { Hide(); }

private:
    void Awake() override;
    void Start() override;

    Inject<IPlayerManager> playerManager;
    Inject<ILeagueClient> leagueClient;
    Inject<GameConfig> gameConfig;
    Inject<TrackingController> trackingController;
    Inject<HighscoreController> highscoreController;
    Inject<LeagueEndController> leagueEndController;

    // The two lists ending in Rank show the tier the league was played in, the two ending in
    // League the tier the player goes on in.
    TEMPLATE_LIST(LeagueTierElements, tierElementsRank);
    TEMPLATE_LIST(LeagueTierElements, tierElementsLeague);
    TEMPLATE_LIST(QQuickItem, colorElementsRank);
    TEMPLATE_LIST(QQuickItem, colorElementsLeague);
    TEMPLATE_FIELD(VuskText*, textRank);
    TEMPLATE_FIELD(VuskText*, playerName);
    TEMPLATE_FIELD(AvatarDisplay*, avatarDisplay);
    TEMPLATE_FIELD(VuskText*, textScore);
    // Shown together with `containerReward` and the two particle items when there is a reward;
    // otherwise `buttonConfirm` and `containerNoReward` take their place.
    TEMPLATE_FIELD(QQuickItem*, containerButtonCollect);
    TEMPLATE_FIELD(VuskButton*, buttonConfirm);
    TEMPLATE_FIELD(QQuickItem*, containerReward);
    TEMPLATE_FIELD(QQuickItem*, containerNoReward);
    TEMPLATE_FIELD(QQuickItem*, textDaily);
    TEMPLATE_FIELD(QQuickItem*, textWeekly);
    TEMPLATE_FIELD(QQuickItem*, rewardParticlesCamera);
    TEMPLATE_FIELD(QQuickItem*, rewardParticlesTexture);
    // Row i shows entry i of the ranking under the label i + 1, so the order in the template
    // matters.
    TEMPLATE_LIST(LeagueRewardTopEntry, top3);

    LeagueRanking leagueRanking;
    HighscoreUpdateDuration leagueCategory = HighscoreUpdateDuration::Daily;
};

}  // namespace vusk
