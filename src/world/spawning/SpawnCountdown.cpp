/*
 * Keeps a counter in the save game, at the member that the setup points to, and lowers it as
 * operations spawn. Count reports when the surprise is due but does not restart the countdown: it
 * stays due until the caller uses Reroll.
 */
#include "world/spawning/SpawnCountdown.h"

#include "core/hub/GameController.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/RandomExtensions.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "world/operations/SpawnRequirement.h"

namespace vusk {

bool SpawnCountdown::Count(const PlayerOperation& op, OpSpawnType opSpawnType) const {
    if (!gameController->IsPlaySessionValid()) {
        Log::Error("Cannot evaluate {} spawn criteria because IsPlaySessionValid == false",
                   setup.surpriseName);
        return false;
    }
    const SaveGame* saveGame = gameController->GetSaveGame().get();
    if (!saveGame || !saveGame->isTutorial3Finished) return false;
    if (opSpawnType != OpSpawnType::BaseOp && opSpawnType != OpSpawnType::LoginOp) return false;

    // A priority operation leaves the counter as it is. From 1, a login operation lowers it to 0
    // but answers false; the next base operation makes it -1 and answers true.
    if (!op.isPrio) SetCounter(saveGame->*setup.counter - 1);
    return opSpawnType != OpSpawnType::LoginOp && saveGame->*setup.counter <= 0;
}

void SpawnCountdown::Reroll() const {
    // With the default settings this gives 8 to 19.
    SetCounter(
        Random::Range(titleData->GetInt(setup.minKey, 8), titleData->GetInt(setup.maxKey, 20)));
}

int SpawnCountdown::RollPlayArea() const {
    const auto building = CommonExtensions::GetRandom(gameController->GetSaveGame()->buildings);
    return building ? building->playArea : 0;
}

void SpawnCountdown::SetCounter(int value) const {
    (*gameController->GetSaveGame()).*setup.counter = value;
    Log::Info("{}: {}", setup.counterName, value);
}

}  // namespace vusk
