/*
 * Runs two timers in turn, one for the wait between calls and one for the ringing. Both are kept
 * in the save game and advance in Tick only while the session is valid and no tutorial is in the
 * way. Answering a call or letting it ring out leads to HidePrioCall, which sets both back to 0.
 */
#include "world/bonuses/PrioCallController.h"

#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "foundation/settings/ITitleData.h"
#include "map/view/IVuskMap.h"
#include "state/SaveGame.h"
#include "tutorial/TutorialInteractionController.h"
#include "world/operations/OperationsController.h"

namespace vusk {
namespace {

constexpr float SecondsPerMinute = 60;
constexpr float FocusZoom = 16;

}  // namespace

void PrioCallController::Tick() {
    if (!gameController->IsPlaySessionValid() || !gameController->IsMainTutorialFinished() ||
        tutorialInteractionController->IsAnyTutorialRunning())
        return;

    SaveGame& saveGame = *gameController->GetSaveGame();
    if (hasActivePrioCall) {
        saveGame.prioCallDespawnTime += Time::Delta();
        if (saveGame.prioCallDespawnTime > PrioCallTimerSeconds()) HidePrioCall();
        // While the phone rings, the wait for the next call stands still.
        return;
    }
    saveGame.prioCallCooldownTime += Time::Delta();
    const auto cooldownMinutes = static_cast<float>(titleData->GetInt("priorityCallCooldown", 20));
    if (saveGame.prioCallCooldownTime > cooldownMinutes * SecondsPerMinute) ShowPrioCall();
}

float PrioCallController::PrioCallTimerSeconds() const {
    return static_cast<float>(titleData->GetDouble("priorityCallTimer", 5)) * SecondsPerMinute;
}

// Gives 0 without a save game or a ringing time, which also avoids a division by 0. After 150 of
// 300 seconds it is 0.5.
float PrioCallController::CallDespawnProgress() const {
    const auto& saveGame = gameController->GetSaveGame();
    const float ringSeconds = PrioCallTimerSeconds();
    return saveGame && ringSeconds > 0 ? saveGame->prioCallDespawnTime / ringSeconds : 0;
}

// The call ends at once, without waiting for the operation to spawn. The map moves later, in the
// callback.
void PrioCallController::MakePrioCall() {
    operationsController->SpawnPrioCallOpWithRetry(FocusOnSpawn());
    HidePrioCall();
}

void PrioCallController::MakeRegularCall() {
    operationsController->SpawnRegularOpWithRetry(FocusOnSpawn());
    HidePrioCall();
}

OperationsController::Callback PrioCallController::FocusOnSpawn() const {
    return Guard(this, [this](const std::shared_ptr<PlayerOperation>& op) {
        vuskMap->Focus(op->coords, true, true, FocusZoom);
    });
}

// Leaves the cooldown time as it is. A restart in the middle of a call therefore finds the wait
// already over and rings again, with the despawn time going on from its saved value.
void PrioCallController::ShowPrioCall() {
    hasActivePrioCall = true;
    prioCallTimeUtc = Time::DeviceUtc();
    audioController->Play(Clips::PhoneRinging);
    OnPrioCallAvailable(true);
}

void PrioCallController::HidePrioCall() {
    hasActivePrioCall = false;
    if (const auto& saveGame = gameController->GetSaveGame()) {
        saveGame->prioCallCooldownTime = 0;
        saveGame->prioCallDespawnTime = 0;
    }
    // Raised even without a save game, so that listeners still learn that the ringing has ended.
    OnPrioCallAvailable(false);
}

}  // namespace vusk
