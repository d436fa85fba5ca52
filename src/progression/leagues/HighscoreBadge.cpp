/*
 * Decides in one pass whether the daily rank can be shown, then fills in the rank, the tier's
 * badge and the tier's colour.
 */
#include "progression/leagues/HighscoreBadge.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Colors.h"
#include "progression/leagues/HighscoreController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void HighscoreBadge::UpdateUILeagueRanking() {
    double score = 0;
    // A rank of -1 means that the player has no place today, which hides the badge below.
    const int rank = highscoreController->FindLocalUserDailyRank0Based(score);
    const SaveGame* saveGame = saveGameManager->GetSaveGame().get();
    const bool isShown = saveGame && gameController->IsMainTutorialFinished() &&
                         saveGame->IsRankedInNewDailyLeague() &&
                         !gameController->IsViewingOtherPlayer() && rank >= 0;
    Publish(this->isShown, isShown);
    setVisible(isShown);
    // The steps below need the save game for its tier, so hiding has to happen before this return.
    if (!saveGame) return;
    // The rank counts from 0, so the leader reads "1".
    textHighscoreRank->SetText(std::to_string(rank + 1));
    if (imageHighscoreBadge)
        imageHighscoreBadge->SetSprite(
            gameConfig->leagueConfigs.GetBadgeSprite(saveGame->dailyTier));
    // Both the element and a config for the tier may be missing; the colour then stays as it is.
    if (colorElement)
        if (const LeagueConfig* config = gameConfig->leagueConfigs.Find(saveGame->dailyTier))
            colorElement->setProperty("color", ToQt(config->mainColor));
}

}  // namespace vusk

#include "moc_HighscoreBadge.cpp"
