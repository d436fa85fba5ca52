#pragma once

#include "state/economy/Costs.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameController;
class IRewardsController;
class ISaveGameManager;
class MoneyRewardDisplay;
class VuskButton;

/// The base of the popups that show a reward and a button to collect it.
class PopupWithCollectReward : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    const Costs& BonusData() const { return bonusData; }
    void SetBonusData(Costs value);

protected:
    /// An override calls this.
    void Awake() override;
    virtual void Collect() {}

    Inject<ISaveGameManager> saveGameManager;
    Inject<IRewardsController> rewardsController;
    Inject<GameController> gameController;

    TEMPLATE_FIELD(MoneyRewardDisplay*, rewardDisplay);
    TEMPLATE_FIELD(VuskButton*, buttonCollect);
    /// Covers the popup, so that a tap anywhere collects.
    TEMPLATE_OPTION(VuskButton*, buttonCollectFromAnyClick);
    /// Kept by the kinds, to refuse a second collection.
    bool isCollected = false;

private:
    Costs bonusData;
};

}  // namespace vusk
