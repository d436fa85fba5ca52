#pragma once

#include "state/records/PlayerOperation.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

class AnimationCanvas;
class GridController;
class HighscoreController;
class IRewardsController;
class OperationCanvasController;
class OperationsController;
class PlayAreasController;
class PlayerStatsController;
class PopupHelper;
class UnitTools;

/// The map object of a `PlayerOperation`. In its first frames it decides whether the operation may
/// stay, and only then confirms the spawn. It opens the operation's panel, pays its reward, and
/// warns when a priority operation is running out of time.
class SceneOperation : public SceneObject {
public:
    explicit SceneOperation(std::shared_ptr<PlayerOperation> record)
        : playerOperation(std::move(record)) {}

    Vector2d Coords() const override { return playerOperation->coords; }
    void SetCoords(Vector2d value) override { playerOperation->coords = value; }
    bool IsFinished() const { return playerOperation->state == PlayerOperationState::Finished; }
    bool IsRewardCollected() const { return isRewardCollected; }
    std::string ToString() const { return playerOperation->ToString(); }

    /// What a tap does: shows the panel, or the reward of a finished operation.
    void Inspect();
    void ClaimRewardPopup();
    /// Pays once, and removes the operation.
    void CollectReward();
    /// Coins, emergency bonus, tickets and combo bonus together.
    CurrencyAmounts GetTotalRewards() const;

    const std::shared_ptr<PlayerOperation> playerOperation;

private:
    static constexpr float NoWarning = -1;

    void Start() override;
    void FixedUpdate() override;

    Routine CheckAndConfirmSpawn();
    bool MayStay() const;
    void AddTutorialSnapTargets();
    void AnimateReward() const;
    void TryStartAreasTutorial() const;
    void RollNextWarningSoundTime(float timeOffset);
    Routine DrawPrioReminder();

    Inject<AnimationCanvas> animationCanvas;
    Inject<GridController> gridController;
    Inject<HighscoreController> highscoreController;
    Inject<IRewardsController> rewardsController;
    Inject<OperationCanvasController> operationCanvasController;
    Inject<OperationsController> operationsController;
    Inject<PlayAreasController> playAreasController;
    Inject<PlayerStatsController> playerStatsController;
    Inject<PopupHelper> popupHelper;
    Inject<UnitTools> unitTools;

    RoutineHandle reminderPulse;
    /// The next warning comes when fewer seconds than this are left.
    float nextTimeLowAudio = NoWarning;
    bool isRewardCollected = false;
};

}  // namespace vusk
