/*
 * Runs an operation on the map from its first frame to its payout. Start launches
 * CheckAndConfirmSpawn, which takes two frames to settle whether the operation stays, then calls
 * the record's onSpawnSuccess and sets the first warning threshold. From there FixedUpdate
 * compares the time left with that threshold and moves it down at each crossing. Inspect opens a
 * panel or, for a finished operation, the reward popup, and CollectReward pays out and destroys
 * the operation.
 */
#include "world/operations/SceneOperation.h"

#include "backend/rewards/IRewardsController.h"
#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "map/areas/PlayAreasController.h"
#include "map/geo/BoundingItem.h"
#include "map/grid/GridController.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/slippy_map/MapDrawing.h"
#include "platform/slippy_map/SlippyMap.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/profile/PlayerStatsController.h"
#include "screens/panels/operation/OperationCanvasController.h"
#include "screens/panels/operation/OperationCommands.h"
#include "state/SaveGame.h"
#include "tutorial/AreasTutorialController.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/OperationLabel.h"
#include "ui/popups/PopupHelper.h"
#include "world/operations/OperationsController.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

constexpr float InspectZoom = 17.4F;
constexpr float ReminderRadiusMeters = 750;
constexpr Color ReminderColor{1, 0, 0, 1};
/// Keeps a time that is a whole number of intervals from warning at once.
constexpr float FirstWarningOffset = -0.001F;

void CompleteTutorialTasks(std::initializer_list<Tutorial3Task> tasks) {
    if (Tutorial3Controller* tutorial = Tutorial3Controller::Instance())
        for (const Tutorial3Task task : tasks) tutorial->CompleteTask(task);
}

}  // namespace

void SceneOperation::Start() {
    // Rejecting bad data here, before the routine starts, is what lets MayStay and
    // AddTutorialSnapTargets dereference GetData without a check.
    if (!gameConfig->IsValidOpData(playerOperation->dataId)) {
        Log::Error("Invalid PlayerOperation. Destroying operation.");
        return operationsController->DestroyOperation(this);
    }
    if (LabelFactory* factory = GetLabelFactory()) SetLabel(factory->Create(playerOperation));
    SetIsSelected(false);
    StartRoutine(CheckAndConfirmSpawn());
}

Routine SceneOperation::CheckAndConfirmSpawn() {
    // Tutorial operations and those already under way are exempt from removal. The state is read
    // before the first wait, so a change during that frame does not alter the decision.
    const bool needsCheck =
        !playerOperation->isTutorialOp && playerOperation->state == PlayerOperationState::Idle;
    co_await Frames{1};
    if (needsCheck && !MayStay()) operationsController->DestroyOperation(this);
    co_await Frames{1};
    // Ends the routine for an operation that is being destroyed, here or elsewhere, so its spawn
    // is not confirmed.
    if (IsDestroyPending()) co_return;

    AddTutorialSnapTargets();
    if (const auto confirm = playerOperation->onSpawnSuccess) confirm(playerOperation);
    RollNextWarningSoundTime(FirstWarningOffset);
}

// Lost ground counts only while no units are assigned. Progression operations skip the unit test
// because they are meant to need a unit the player lacks. Both conditions are evaluated before
// returning, so an operation can log both errors.
bool SceneOperation::MayStay() const {
    const PlayerOperation& op = *playerOperation;
    const bool isOffGrid = !gridController->IsOnDiscoveredCell(op.coords) &&
                           operationsController->FindAssignedUnits(op).empty();
    if (isOffGrid) Log::Error("DespawnOpNotOnGrid. Guid: {}", op.guid);

    const bool lacksUnits = gameController->IsMainTutorialFinished() &&
                            !operationsController->IsProgressionOp(op) &&
                            !unitTools->HasAllRequiredUnits(*op.GetData());
    if (lacksUnits)
        Log::Error("User does not have required units for non-prog-op. Guid: {}", op.guid);
    return !isOffGrid && !lacksUnits;
}

void SceneOperation::AddTutorialSnapTargets() {
    const auto needs = [this](std::string_view unitName) {
        return std::ranges::count(playerOperation->GetData()->unitsnames, unitName) > 0;
    };
    if (needs(TutorialUnits::Firetruck)) AddSnapTarget(SnapTargetId::OperationForFiretruck);
    if (needs(TutorialUnits::Ambulance)) AddSnapTarget(SnapTargetId::OperationForAmbulance);
}

void SceneOperation::Inspect() {
    if (IsFinished()) return ClaimRewardPopup();

    PlayerOperation& op = *playerOperation;
    auto variant = OperationCommandsType::Basic;
    if (op.isTutorialOp) variant = OperationCommandsType::Tutorial;
    else if (operationsController->IsProgressionOp(op) || !gameController->IsMainTutorialFinished())
        variant = OperationCommandsType::ProgOp;

    if (OperationCommands* panel = operationCanvasController->ShowOpCommands(variant)) {
        panel->SetSceneOperation(this);
        panel->SetIsAnalyzed(op.isAnalyzed);
        if (!op.isAnalyzed && gameController->IsAutoZoomEnabled())
            panel->ZoomIn(op.coords, InspectZoom);
    }
    // Set only after the panel has received the old value, so the automatic zoom is limited to the
    // first inspection.
    op.isAnalyzed = true;

    using enum Tutorial3Task;
    CompleteTutorialTasks(
        {_3_TapOnFirstOp, _4_TapOnSecondOp, _7_TapOnSecondOp1, _7_TapOnSecondOp2});
}

void SceneOperation::ClaimRewardPopup() {
    popupHelper->ShowCollectOpReward(*this);
}

void SceneOperation::CollectReward() {
    if (isRewardCollected) return Log::Warning("Reward already collected. Blocking click.");
    // Set before anything is paid, so a second click while the object still exists cannot pay
    // again.
    isRewardCollected = true;

    const CurrencyAmounts rewards = GetTotalRewards();
    // Coins from progression operations are paid out but do not count towards the highscore.
    if (!operationsController->IsProgressionOp(*playerOperation)) {
        const std::int64_t coins = rewards.ValueOr(CurrencyType::Coins);
        gameController->GetSaveGame()->highscoreUpdateCoins += coins;
        highscoreController->SetUncommittedScore(highscoreController->UncommittedScore() + coins);
    }
    rewardsController->CollectOpReward(rewards);
    operationsController->DestroyOperation(this);

    audioController->Play(Clips::CollectRewardCoins);
    AnimateReward();
    playerStatsController->CollectOpReward();
    CompleteTutorialTasks(
        {Tutorial3Task::_3_CollectRewardForFirstOp, Tutorial3Task::_7_CollectRewardForSecondOp});
    // Comes after the payout so that the coins just earned can count towards the price of a new
    // play area.
    TryStartAreasTutorial();
}

// Positive ticket amounts replace an entry, while the priority bonus is added to it. With 100
// coins, a ticket entry of 40 coins and a bonus of 10 coins, the total is 50, not 150.
CurrencyAmounts SceneOperation::GetTotalRewards() const {
    const PlayerOperation& op = *playerOperation;
    CurrencyAmounts rewards{{CurrencyType::Coins, op.TotalCoinReward()}};
    for (const auto& [currency, amount] : op.bonusTicketsReward) {
        if (amount <= 0) continue;
        if (currency == CurrencyType::Coins && op.coinReward > 0)
            Log::Error("Overwriting CoinReward");
        rewards[currency] = amount;
    }
    if (op.prioBonus) rewards[op.prioBonus->currency] += op.prioBonus->amount;
    return rewards;
}

void SceneOperation::AnimateReward() const {
    if (!Label()) return;
    CurrencyAmounts reward = playerOperation->bonusTicketsReward;
    reward[CurrencyType::Coins] = playerOperation->TotalCoinReward();

    // This object is gone by the time the combo bonus follows.
    const auto from = Label()->AnchoredPosition();
    animationCanvas->Currency(
        reward, from, false,
        [canvas = &*animationCanvas, from, bonus = playerOperation->prioBonus] {
            if (bonus) canvas->Currency(bonus->ToDictionary(), from, true, {});
        });
}

void SceneOperation::TryStartAreasTutorial() const {
    AreasTutorialController* tutorial = AreasTutorialController::Instance();
    if (tutorial && tutorial->IsUnfinished() &&
        gameController->CanAfford(playAreasController->GetNewPlayAreaCost()))
        tutorial->TryStartTutorial();
}

// The threshold moves on even for operations without priority, so one that gains priority later
// does not start with an overdue warning. In building mode the sound still plays, but the pulse is
// left out.
void SceneOperation::FixedUpdate() {
    if (playerOperation->despawnTimeLeft >= nextTimeLowAudio) return;
    RollNextWarningSoundTime(0);
    if (!playerOperation->isPrio) return;

    audioController->Play(Clips::PrioMissionBeforeEnd);
    if (gameController->IsBuildingSpawnMode()) return;
    // Old and new pulse would draw on the same circle, so the running one is stopped first.
    reminderPulse.Stop();
    reminderPulse = StartRoutine(DrawPrioReminder());
}

void SceneOperation::RollNextWarningSoundTime(float timeOffset) {
    // Below each time the next warning is due at the one beside it.
    constexpr std::pair<float, float> FinalWarnings[] = {{1, NoWarning}, {3, 1}, {5, 3}, {10, 5}};

    const float timeLeft = playerOperation->despawnTimeLeft + timeOffset;
    // The first match wins, so the table must ascend. With 4 seconds left the 5 row matches and
    // the next warning is due at 3; if the 10 row came first, it would be due at 5 and sound at
    // once.
    for (const auto& [below, next] : FinalWarnings) {
        if (timeLeft >= below) continue;
        nextTimeLowAudio = next;
        return;
    }
    const auto interval =
        static_cast<float>(gameSettings->GetInt("prioOpReminderSFXInterval", 30, false));
    // Rounds down to a multiple of the interval: with 30, 75 seconds left gives 60. Exactly 60
    // would also give 60 and warn on the next tick, but the first call's offset makes it 59.999
    // and so 30.
    nextTimeLowAudio = static_cast<float>(Math::FloorToInt(timeLeft / interval)) * interval;
}

Routine SceneOperation::DrawPrioReminder() {
    BoundingItem pulse;
    pulse.radiusMeters = ReminderRadiusMeters;
    pulse.curve = AnimationCurve::EaseInOut();
    DrawCircle(ReminderRadiusMeters, ReminderColor,
               [&pulse](auto /*points*/, LngLat center) { pulse.center = center; });

    // The loop lives as long as the circle. When Advance reports the end, the circle is destroyed,
    // the redraw clears it from the map, and the next test finds null. Until then the border
    // fades: at progress 0.25 its alpha is 0.75.
    while (MapPolygon* circle = Circle()) {
        pulse.points = circle->points;
        if (pulse.Advance()) DestroyCircle();
        else circle->borderColor.a = 1 - pulse.progress;
        slippyMap->Redraw();
        co_await Frames{1};
    }
}

}  // namespace vusk
