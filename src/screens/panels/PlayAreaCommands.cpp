/*
 * Keeps the league badge current and lets the home button step through the play areas. Start
 * subscribes to the events that can change the ranking, from the save game to the league's end,
 * and all of them lead to the same refresh of the badge.
 */
#include "screens/panels/PlayAreaCommands.h"

#include "core/hub/GameController.h"
#include "map/areas/PlayAreasController.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "progression/leagues/HighscoreBadge.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/HighscoreView.h"
#include "progression/leagues/LeagueEndController.h"
#include "progression/profile/PlayerStatsController.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/TutorialControls.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/TutorialTasks.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PlayAreaCommands::Awake() {
    TutorialControls::Bind(*buttonHome, UserInteraction::FocusHomeBase, this,
                           [this] { OnButtonHome(); });
    UISnapTarget::AddTo(*buttonHome, SnapTargetId::HomeButton);
}

void PlayAreaCommands::Start() {
    const auto refresh = [this] { UpdateUILeagueRanking(); };
    // A tween begins with the next frame, and runs even while the panel is hidden.
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this, refresh] { Tween::Call(refresh).Play(this); });
    tutorialGate->OnActivateStep.Subscribe(this, refresh);
    leagueEndController->OnShowLeagueEndPopup.Subscribe(this, refresh);
    playerStatsController->OnCollectOpReward.Subscribe(this, refresh);
    highscoreController->OnLeagueRankingUpdate.Subscribe(this, [this](const auto& ranking) {
        // A ranking other than the league's leaves the badge alone.
        if (highscoreController->IsLeague(ranking)) UpdateUILeagueRanking();
        else Log::Warning("Not updating ranking in PlayAreaCommands.");
    });
    // The scenes may have finished loading before this panel starts; waiting for the event alone
    // could then miss the highscore view.
    if (gameController->IsAllScenesLoaded()) OnAllScenesLoaded();
    else gameController->OnAllScenesLoaded.Subscribe(this, &PlayAreaCommands::OnAllScenesLoaded);
    // Draws the badge once without waiting for an event.
    refresh();
}

void PlayAreaCommands::OnAllScenesLoaded() {
    if (auto* view = gameController->GetHighscoreView())
        view->OnUpdateLeagueRankingUI.Subscribe(this, &PlayAreaCommands::UpdateUILeagueRanking);
}

void PlayAreaCommands::OnButtonHome() {
    if (vuskMap->AllowUserControl()) {
        // The index moves on only when the map may be controlled, so a blocked press skips no
        // area.
        playAreaIndex = playAreasController->FindNextSequentialPlayArea(playAreaIndex);
        playAreasController->Focus(playAreaIndex);
    }
    // Outside the check above: the press itself completes the task, even if the map did not move.
    TutorialTasks::Complete(Tutorial3Task::_5_PressHomeButton);
}

void PlayAreaCommands::UpdateUILeagueRanking() {
    highscoreBadge->UpdateUILeagueRanking();
}

}  // namespace vusk

#include "moc_PlayAreaCommands.cpp"
