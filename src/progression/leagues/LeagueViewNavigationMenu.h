#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/NamedEnum.h"
#include "platform/engine/Event.h"
#include "platform/toolkit/Widget.h"
#include "progression/leagues/LeagueTier.h"

namespace vusk {

class OptionButtons;
class VuskText;

/// The tabs of the leaderboard: the first three are leagues, the others rankings. `Region` is the
/// players near the player.
NAMED_ENUM(LeagueViewType, Daily, Weekly, Friends, Region, Country, World);

/// A piece of a template that stands for one tab.
class LeagueViewButton : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    LeagueViewType GetLeagueViewType() const { return static_cast<LeagueViewType>(leagueViewType); }

private:
    TEMPLATE_OPTION(int, leagueViewType);
};

/// The header of one tier: its name, and the time left in the season.
class LeagueTierHeader : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    LeagueTier Tier() const { return static_cast<LeagueTier>(tier); }
    void SetLeagueEndTime(DateTime endUtc);
    void SetLeagueEndTimeActive(bool value);

private:
    TEMPLATE_OPTION(int, tier);
    TEMPLATE_FIELD(VuskText*, textTimeLeft);
};

/// Switches between leagues and rankings, and among the tabs of each.
class LeagueViewNavigationMenu : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool IsLeague(LeagueViewType viewType) { return static_cast<int>(viewType) < 3; }
    void Select(LeagueViewType viewType);

    Event<LeagueViewType> OnLeagueViewTypeChanged;

private:
    void Awake() override;
    void OnLeagueOrRank(int index);
    void OnLeagueType(int index);
    void OnRankType(int index);
    /// Shows the options of that tab without raising anything.
    void ShowGroup(LeagueViewType viewType);

    TEMPLATE_FIELD(OptionButtons*, optionsLeagueOrRank);
    TEMPLATE_FIELD(OptionButtons*, optionsLeagueType);
    TEMPLATE_FIELD(OptionButtons*, optionsRankType);

    LeagueViewType lastLeagueView = LeagueViewType::Daily;
    LeagueViewType lastRankingView = LeagueViewType::Region;
    /// While `Select` moves the options, their events are its own.
    bool isSelecting = false;
};

}  // namespace vusk
