#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

class HighscoreBadge;
class HighscoreController;
class IVuskMap;
class LeagueEndController;
class PlayAreasController;
class PlayerStatsController;
class TutorialInteractionController;
class VuskButton;

/// The home button, which takes the map from one play area to the next, and the buttons to the
/// managers, the mastery and the league, the last with the player's rank of the day.
class PlayAreaCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void Start() override;
    void OnSetActive(bool /*value*/) override { UpdateUILeagueRanking(); }

    void OnButtonHome();
    void OnAllScenesLoaded();
    void UpdateUILeagueRanking();

    Inject<HighscoreController> highscoreController;
    Inject<IVuskMap> vuskMap;
    Inject<LeagueEndController> leagueEndController;
    Inject<PlayAreasController> playAreasController;
    Inject<PlayerStatsController> playerStatsController;
    Inject<TutorialInteractionController> tutorialGate;

    TEMPLATE_FIELD(VuskButton*, buttonHome);
    TEMPLATE_FIELD(HighscoreBadge*, highscoreBadge);

    /// The area that the home button showed last.
    int playAreaIndex = 0;
};

}  // namespace vusk
