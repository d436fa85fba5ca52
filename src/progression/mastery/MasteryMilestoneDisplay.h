#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class AnimationCanvas;
class GameController;
class MasteryController;
class MoneyRewardDisplay;
class VuskButton;
class VuskText;

/// One milestone on the reward track: the points that it needs, what it pays and its claim button.
class MasteryMilestoneDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The final display stands for the last milestone, however many the active set has.
    int Index() const;
    void SetIndex(int value) { index = value; }
    bool IsFinal() const { return isFinal; }

    Event<int> OnClaimReward;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void UpdateUI();
    void OnButtonClaim();

    Inject<AnimationCanvas> animationCanvas;
    Inject<GameController> gameController;
    Inject<MasteryController> masteryController;
    TEMPLATE_STATE(bool, isFinal);
    TEMPLATE_FIELD(VuskButton*, buttonClaim);
    TEMPLATE_FIELD(QQuickItem*, goIsUnlocked);
    TEMPLATE_FIELD(QQuickItem*, goIsClaimed);
    TEMPLATE_FIELD(VuskText*, textRequiredCP);
    TEMPLATE_FIELD(MoneyRewardDisplay*, rewardDisplay);
    TEMPLATE_FIELD(VuskText*, textDebug);
    int index = 0;
};

}  // namespace vusk
