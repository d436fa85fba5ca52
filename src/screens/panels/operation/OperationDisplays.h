#pragma once

#include "screens/panels/operation/OperationCommandsComponent.h"

namespace vusk {

class FillBar;
class GameController;
class IGameSettings;
class MoneyRewardDisplay;
class VuskText;

/// A bar that empties as a priority operation runs out of time. It stays full for any other.
class OperationDespawnTimer : public OperationCommandsComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateUI() override;

private:
    void OnEnable() override;

    Inject<IGameSettings> gameSettings;
    TEMPLATE_FIELD(FillBar*, imageDespawnTimer);
    /// The time left in words, for the one who is about to send a unit.
    TEMPLATE_OPTION(VuskText*, textDespawnTimer);
};

/// How far the work has come and how long it will go on. It shows only while units are working.
class OperationProgressDisplay : public OperationCommandsComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateUI() override;

private:
    void OnEnable() override;
    void UpdateProgress();

    Inject<GameController> gameController;
    TEMPLATE_FIELD(VuskText*, textWorkingTime);
    TEMPLATE_FIELD(FillBar*, imageProgress);
    /// A second bar, for a template that has a pressed look.
    TEMPLATE_OPTION(FillBar*, imageProgressClicked);
};

/// What an operation pays. It shows either while the operation is idle or once it is finished.
class OperationRewardDisplay : public OperationCommandsComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateUI() override;

private:
    void OnEnable() override;
    void UpdateReward();
    void FollowEmergencyBonus();

    TEMPLATE_OPTION(bool, isFinishedDisplay);
    TEMPLATE_FIELD(MoneyRewardDisplay*, rewardDisplay);
};

}  // namespace vusk
