#pragma once

#include <optional>

#include "foundation/config/tables/TableEnums.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "progression/leagues/PlayerInfo.h"
#include "state/economy/Costs.h"

namespace vusk {

class AvatarDisplay;
class GameConfig;
class GameController;
class IFriendList;
class ISaveGameManager;
class IconWithAmount;
class PlayerTitleController;
class VuskButton;
class VuskImage;
class VuskText;

/// One row of the leaderboard: rank, score, avatar, name with title and VIP mark, home base and
/// flag, friend marks, the league change and the reward of the rank. Other players' names and
/// cities are shown as they are written.
class LeaderboardEntry : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetDisplayRank(int rank);
    bool IsSelf() const { return isSelf; }
    void SetIsSelf(bool value);
    double Score() const { return score; }
    void SetScore(double value);
    bool IsLeagueChangeRank() const { return isLeagueChangeRank; }
    void SetIsLeagueChangeRank(bool value);
    void SetLeagueChange(LeagueChangeDirection change);
    void SetRankBackgroundColor(const QColor& color);
    const std::optional<PlayerInfo>& GetPlayerInfo() const { return playerInfo; }
    void SetPlayerInfo(std::optional<PlayerInfo> value);
    /// None, or an amount of 0 or less, hides the reward.
    void SetReward(std::optional<CurrencyWithAmount> reward);

    /// The city, and how many other cities the player has buildings in.
    static std::string GetHomeBaseDisplayString(std::string_view cityName,
                                                std::optional<int> cityCount);

    Event<const PlayerInfo&> OnViewProfile;

private:
    void Awake() override;
    void UpdateUI();
    void UpdateColors();
    void UpdatePlayer();

    Inject<IFriendList> friendList;
    Inject<ISaveGameManager> saveGameManager;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<PlayerTitleController> playerTitleController;

    TEMPLATE_FIELD(VuskText*, textName);
    TEMPLATE_FIELD(VuskText*, textTitle);
    TEMPLATE_FIELD(VuskText*, textScore);
    TEMPLATE_FIELD(VuskText*, textRank);
    TEMPLATE_FIELD(VuskText*, textHomebase);
    TEMPLATE_FIELD(QQuickItem*, imageRankBackground);
    TEMPLATE_FIELD(VuskImage*, iconCountry);
    TEMPLATE_FIELD(QQuickItem*, goLeagueArrow);
    TEMPLATE_FIELD(QColor, colorTextOther);
    TEMPLATE_FIELD(QColor, colorTextSelf);
    TEMPLATE_LIST(QQuickItem, goIsSelfList);
    TEMPLATE_LIST(QQuickItem, goIsFriendList);
    TEMPLATE_FIELD(AvatarDisplay*, avatarDisplay);
    TEMPLATE_FIELD(VuskButton*, buttonViewProfile);
    TEMPLATE_FIELD(IconWithAmount*, rewardDisplay);
    /// What stands with the reward, and hides with it.
    TEMPLATE_OPTION(QQuickItem*, goReward);
    /// 1 upright, -1 upside down.
    TEMPLATE_STATE(double, arrowScale, 1);

    bool isSelf = false;
    std::optional<PlayerInfo> playerInfo;
    bool isLeagueChangeRank = false;
    double score = 0;
};

}  // namespace vusk
