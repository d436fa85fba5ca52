/*
 * Pays one ticket for progress in the former calendar: the currency is set once the popup is
 * shown, and the first click on collect claims it and closes the popup.
 */
#pragma once

#include "state/economy/CurrencyType.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class AnimationCanvas;
class CostDisplay;
class GameController;
class IRewardsController;
class VuskButton;

/// Makes up for the former login calendar with one ticket.
class PopupCollectLoginCompensation : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    CurrencyType RewardCurrency() const { return rewardCurrency; }
    void SetRewardCurrency(CurrencyType value);

private:
    void Awake() override;
    void Collect();

    Inject<AnimationCanvas> animationCanvas;
    Inject<GameController> gameController;
    Inject<IRewardsController> rewardsController;

    TEMPLATE_FIELD(CostDisplay*, rewardDisplay);
    TEMPLATE_FIELD(VuskButton*, buttonCollect);
    // Paid if SetRewardCurrency is not called.
    CurrencyType rewardCurrency = CurrencyType::T1;
    // Makes a second click do nothing.
    bool isCollected = false;
};

}  // namespace vusk
