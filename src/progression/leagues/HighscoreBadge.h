#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class GameController;
class HighscoreController;
class ISaveGameManager;
class VuskImage;
class VuskText;

/// The player's rank of the day, in the colour and badge of his daily league's tier. It hides
/// until the player stands in a daily league that has not ended yet.
class HighscoreBadge : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateUILeagueRanking();

private:
    void Awake() override { UpdateUILeagueRanking(); }

    Inject<GameConfig> gameConfig;
    Inject<ISaveGameManager> saveGameManager;
    Inject<GameController> gameController;
    Inject<HighscoreController> highscoreController;

    TEMPLATE_OPTION(VuskImage*, imageHighscoreBadge);
    TEMPLATE_FIELD(VuskText*, textHighscoreRank);
    TEMPLATE_OPTION(QQuickItem*, colorElement);
    /// Whether it has a rank to show; the template hides what stands for it.
    TEMPLATE_STATE(bool, isShown);
};

}  // namespace vusk
