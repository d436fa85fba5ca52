/*
 * Keeps three small views of one operation current: its remaining time, its progress and its pay.
 * Each starts a repeating refresh when enabled, while UpdateUI does the full update. In the
 * progress and reward views only UpdateUI decides visibility, and the repeating part changes just
 * the figures that move. Each entry point tolerates a missing operation.
 */
#include "screens/panels/operation/OperationDisplays.h"

#include "core/hub/GameController.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/VuskExtensions.h"
#include "state/records/PlayerOperation.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskText.h"
#include "world/operations/OperationsController.h"

namespace vusk {

namespace {

// Five refreshes a second, so a countdown in whole seconds is late by about 0.2 seconds at most.
constexpr double RefreshSeconds = 0.2;

}  // namespace

void OperationDespawnTimer::OnEnable() {
    RefreshEvery(RefreshSeconds, [this] { UpdateUI(); });
}

void OperationDespawnTimer::UpdateUI() {
    if (!playerOperation) return;
    // The settings are in minutes and the time left is in seconds, hence the factor 60 below. With
    // 2 minutes and 30 seconds left, the bar gets 30 / 120 = 0.25.
    const double minutes = playerOperation->isPrio
                               ? gameSettings->GetFloat("prioOpDespawnTime", 2)
                               : gameSettings->GetFloat("normalOpDespawnTime", 7);
    imageDespawnTimer->SetAmount(playerOperation->despawnTimeLeft / (minutes * 60));
    // Rounding up shows 0.3 seconds as 1, so zero appears only when the time is really over. The
    // lower bound stops a negative rest from being shown.
    if (textDespawnTimer && playerOperation->isPrio)
        textDespawnTimer->SetText(VuskExtensions::ToTimeString(
            std::max(0.0F, std::ceil(playerOperation->despawnTimeLeft))));
}

void OperationProgressDisplay::OnEnable() {
    RefreshEvery(RefreshSeconds, [this] { UpdateProgress(); });
}

void OperationProgressDisplay::UpdateUI() {
    if (!playerOperation) return;
    SetActive(playerOperation->state == PlayerOperationState::Working);
    UpdateProgress();
}

void OperationProgressDisplay::UpdateProgress() {
    if (!playerOperation) return;
    const double progress = playerOperation->normalizedProgress;
    imageProgress->SetAmount(progress);
    if (imageProgressClicked) imageProgressClicked->SetAmount(progress);

    const double duration = gameController->GetOpDuration(playerOperation.get());
    // Without a unit at work the full duration is shown, whatever the progress. With units, a
    // duration of 40 at progress 0.75 gives 40 * 0.25 + 1 = 11 seconds.
    const bool isWorkedOn =
        !operationsController->FindAssignedWorkingUnits(*playerOperation).empty();
    // The extra second keeps the last one from reading as none.
    textWorkingTime->SetText(
        VuskExtensions::ToTimeString(isWorkedOn ? duration * (1 - progress) + 1 : duration));
}

void OperationRewardDisplay::OnEnable() {
    RefreshEvery(RefreshSeconds, [this] { FollowEmergencyBonus(); });
    // Fills in the pay at once, since the repeating refresh follows only the emergency bonus.
    UpdateReward();
}

void OperationRewardDisplay::UpdateUI() {
    if (!playerOperation) return;
    UpdateReward();
    using enum PlayerOperationState;
    rewardDisplay->SetIsEmergencyBonusMergedIntoCoins(playerOperation->state != Idle);
    // The two variants never show together, and while the operation is being worked on neither
    // does.
    SetActive(playerOperation->state == (isFinishedDisplay ? Finished : Idle));
}

void OperationRewardDisplay::UpdateReward() {
    if (!playerOperation) return;
    const PlayerOperation& op = *playerOperation;
    CurrencyAmounts opRewards = op.bonusTicketsReward;
    // The map starts as a copy of the ticket rewards, and this sets its coin entry, replacing one
    // that was there.
    opRewards[CurrencyType::Coins] = op.coinReward;
    rewardDisplay->SetAllRewards(std::move(opRewards));
    rewardDisplay->SetEmergencyBonusCoins(op.emergencyBonusCoins);
    rewardDisplay->SetIsCoinsX5(op.isPrio);
    // An absent or zero bonus is passed on as none, which also replaces the bonus of an operation
    // shown before.
    if (isFinishedDisplay)
        rewardDisplay->SetBonusReward(op.prioBonus && op.prioBonus->amount > 0 ? op.prioBonus
                                                                               : std::nullopt);
}

void OperationRewardDisplay::FollowEmergencyBonus() {
    // Priority operations and those without the bonus need no following. The comparison below
    // spares the display a write when the amount is unchanged.
    if (!playerOperation || playerOperation->isPrio || !playerOperation->hasEmergencyBonus) return;
    if (rewardDisplay->EmergencyBonusCoins() != playerOperation->emergencyBonusCoins)
        rewardDisplay->SetEmergencyBonusCoins(playerOperation->emergencyBonusCoins);
}

}  // namespace vusk

#include "moc_OperationDisplays.cpp"
