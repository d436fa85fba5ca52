/*
 * Spawns the operations and hotspots that the tutorial asks for. The first operation is built here
 * from a fixed title at the start location and stored in the save, so asking again only refocuses
 * it. Later ones go through OperationsController: SpawnTutorialOp starts TrySpawn, which awaits
 * answers from AskSpawner and calls SpawnTutorialOp again with a higher counter if the operation
 * does not survive.
 */
#include "world/operations/TutorialOperationsController.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "map/routing/VuskRoutingService.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeSafe;

// Counting from 0, counters 0 to 10 each start a try, which makes at most 11 tries and 33
// requests.
constexpr int MaxRetries = 10;
constexpr int RequestsPerTry = 3;
constexpr float FocusZoom = 16;
/// In degrees. It leaves room above the operation for the tutorial's text.
constexpr Vector2d FirstOpFocusOffset{0.0017, 0};
constexpr std::string_view FirstOpTitle = "Parked vehicle on fire";

}  // namespace

void TutorialOperationsController::SpawnTutorialOpAtStartLocation(std::function<void()> onDone) {
    if (gameController->GetSaveGame()->tutorialOp) {
        FocusFirstOp();
        return InvokeSafe(onDone);
    }
    const auto onRoad = [this, onDone](const VuskLocation& location) {
        // Another request may have been answered in the meantime.
        if (!gameController->GetSaveGame()->tutorialOp) CreateFirstOp(location);
        FocusFirstOp();
        InvokeSafe(onDone);
    };
    vuskRoutingService->GetLocationAsync(gameController->StartLocation(), Guard(this, onRoad));
}

// If the title is not found, nothing is stored. The caller's focus then does nothing, but onDone
// still runs and the tutorial can go on.
void TutorialOperationsController::CreateFirstOp(const VuskLocation& location) {
    const auto row =
        std::ranges::find(gameConfig->operations, FirstOpTitle, &OperationsData::title);
    if (row == gameConfig->operations.end())
        return Log::Error("There is no operation \"{}\". Not spawning tutorial op", FirstOpTitle);

    const auto op = std::make_shared<PlayerOperation>();
    op->dataId = row->id;
    op->coords = location.coords;
    op->streetName = location.streetName;
    op->duration = gameSettings->GetFloat("tutorialOperationDuration", 5);
    op->spawnTimeUtc = VuskExtensions::TruncateToTenthSecond(VuskDateTime::UtcNow());
    op->coinReward = operationsController->ComputeCoinsReward(*row, 0);
    // Must be set before Create, because SceneOperation reads it to exempt the operation from its
    // removal check.
    op->isTutorialOp = true;

    gameController->GetSaveGame()->tutorialOp = op;
    spawnController->Create(op);
    operationsController->OnOpSpawnSuccess(op, SpawnRequirement::Default);
}

void TutorialOperationsController::FocusFirstOp() const {
    if (const auto& op = gameController->GetSaveGame()->tutorialOp)
        vuskMap->Focus(op->coords + FirstOpFocusOffset, false, true, FocusZoom);
}

void TutorialOperationsController::SpawnTutorialOp(TutorialOpRequest request, int retryCounter) {
    if (retryCounter > MaxRetries) {
        Log::Error("Max retries for tutorial op reached. Not spawning tutorial op");
        return InvokeSafe(request.onError);
    }
    StartRoutine(TrySpawn(std::move(request), retryCounter));
}

// The request is taken by value because it must outlive the waits. A null answer leads to another
// request within the same try.
Routine TutorialOperationsController::TrySpawn(TutorialOpRequest request, int retryCounter) {
    isSpawningTutorialOp = false;
    std::shared_ptr<PlayerOperation> op;
    for (int asked = 0; !op && asked < RequestsPerTry; ++asked) {
        const auto answer = AskSpawner(request);
        co_await Frames{1};
        op = co_await answer;
    }

    // The operation's map object now decides whether it may stay.
    co_await Frames{2};
    // The wait above matches the two frames that SceneOperation needs for its check, so a rejected
    // operation no longer exists here. Testing earlier could accept one about to be removed.
    if (!op || !operationsController->ExistsOp(op->guid)) {
        Log::Warning("Tutorial op had to be destroyed. Trying again.");
        SpawnTutorialOp(request, retryCounter + 1);
    } else if (request.focusCamera) {
        co_await Seconds{request.focusDelay};
        vuskMap->Focus(op->coords, true, true, FocusZoom);
    }
}

Pending<std::shared_ptr<PlayerOperation>> TutorialOperationsController::AskSpawner(
    const TutorialOpRequest& request) {
    Pending<std::shared_ptr<PlayerOperation>> answer;
    const auto onSpawned = [this, duration = request.opDuration, deliver = answer.Callback()](
                               const std::shared_ptr<PlayerOperation>& op) {
        if (op && duration) op->duration = *duration;
        // Cleared before the answer is delivered, so code resumed by it no longer sees a spawn in
        // progress. A null operation is passed on too, which lets TrySpawn ask again.
        isSpawningTutorialOp = false;
        deliver(op);
    };
    // Set before the call, since an answer given during the call would otherwise clear the flag
    // first and leave it stuck at true.
    isSpawningTutorialOp = true;
    operationsController->SpawnNewOperation(false, operationsController->GetRandomPlayArea(),
                                            Guard(this, onSpawned), request.spawnRequirement,
                                            OpSpawnType::Undefined);
    return answer;
}

void TutorialOperationsController::SpawnTutorialHotspot(
    std::function<void(const std::shared_ptr<PlayerHotspot>&)> callback) {
    hotspotsController->SpawnHotspot(true, std::move(callback));
}

}  // namespace vusk
