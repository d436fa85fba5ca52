#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "progression/mastery/PlayerChallenge.h"

namespace vusk {

class AnimationCanvas;
class Fingers;
class GameConfig;
class GameController;
class MasteryController;
class ProgressWithTextDisplay;
class VuskButton;
class VuskButtonWithCost;
class VuskImage;
class VuskText;

/// One challenge as a row: what it asks, how far it is, what it pays, and its claim and reroll
/// buttons. It is blank without a challenge or a task row.
class MasteryChallengeItem : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    const ChallengeRef& GetPlayerChallenge() const { return playerChallenge; }
    void SetPlayerChallenge(ChallengeRef value);
    /// What can be claimed comes first, what has been claimed last.
    int GetSortOrder() const;
    void EnableTutorialSnapTarget() { tutorialSnapTarget->setVisible(true); }

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void UpdateUI();
    void ShowDescriptionAndProgress(const MasteryTasksData& row);
    std::string GetSecondaryValue(const MasteryTasksData& row) const;
    void OnButtonClaimReward();
    void OnButtonReroll();
    void OnButtonConfirmReroll();

    Inject<AnimationCanvas> animationCanvas;
    Inject<Fingers> fingers;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<MasteryController> masteryController;
    TEMPLATE_FIELD(QQuickItem*, goContent);
    TEMPLATE_FIELD(VuskText*, textDescription);
    TEMPLATE_FIELD(VuskImage*, imageIcon);
    TEMPLATE_FIELD(ProgressWithTextDisplay*, progressWithTextDisplay);
    TEMPLATE_FIELD(VuskButton*, buttonClaim);
    TEMPLATE_FIELD(QQuickItem*, goClaimShine);
    TEMPLATE_FIELD(QQuickItem*, tutorialSnapTarget);
    /// The points fly from here.
    TEMPLATE_FIELD(VuskText*, textRewardCP);
    TEMPLATE_FIELD(VuskButton*, buttonReroll);
    TEMPLATE_FIELD(QQuickItem*, goRerollEmeraldIcon);
    TEMPLATE_FIELD(VuskButtonWithCost*, buttonConfirmReroll);
    TEMPLATE_FIELD(QQuickItem*, goOverlayConfirmReroll);
    TEMPLATE_FIELD(QQuickItem*, goIsCompleted);

    ChallengeRef playerChallenge;
};

}  // namespace vusk
