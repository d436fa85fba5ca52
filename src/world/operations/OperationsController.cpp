/*
 * Brings regular operations into play and completes them once they are confirmed. The timer, login
 * and request paths all end in the long form of `SpawnNewOperation`, which packs the request for
 * `spawner`. The outcome comes back through callbacks, and the retry and login paths are
 * coroutines that wait for it. `OnOpSpawnSuccess` then settles priority or emergency bonus,
 * lifetime, tickets and sound. `Update` and `SpawnLoop` share the gate `IsValidForSpawning`, so
 * `work` advances operations only while it is open.
 */
#include "world/operations/OperationsController.h"

#include "backend/shop/HowShopWasEntered.h"
#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/RandomExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridController.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/kit/VuskText.h"
#include "world/operations/OperationCleanup.h"
#include "world/operations/OperationSpawner.h"
#include "world/operations/OperationWork.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

constexpr double SpawnCheckSeconds = 0.5;
/// A map object starts within a frame of its spawn and confirms it two frames later.
constexpr int FramesToConfirm = 3;
// Caps the login top-up: with 3 operations wanted, an area gets at most 6 rounds, so one where
// spawning keeps failing cannot hold up the areas after it forever.
constexpr int LoginTriesPerOperation = 2;
constexpr float SecondsPerMinute = 60;
constexpr float ZoomAfterReroll = 16.5F;

using Operation = std::shared_ptr<PlayerOperation>;

}  // namespace

OperationsController::OperationsController()
    : spawner(std::make_unique<OperationSpawner>()),
      work(std::make_unique<OperationWork>()),
      cleanup(std::make_unique<OperationCleanup>()) {}

// Defaulted here because the header only forward-declares the three helpers, and `unique_ptr`
// needs their complete types to delete them.
OperationsController::~OperationsController() = default;

void OperationsController::Initialize() {
    AbstractOpSpawnController::Initialize();
    CacheOperationGroups();
    FillTicketTable();
}

void OperationsController::OnAllScenesLoaded() {
    cleanup->Listen();
    coroutineRunner->StartRoutine(SpawnLoop());
}

void OperationsController::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    AbstractOpSpawnController::OnSaveGameLoaded(loaded);
    ResetAllSpawnTimers();
    RollMissingTicketRewards();
}

// The null check of `saveGame` has to stay, since `Update` dereferences it once this returns true.
// An unfinished main tutorial blocks spawning unless the third tutorial is running. A built grid
// without a discovered cell on a play area yields false too.
bool OperationsController::IsValidForSpawning() const {
    if (!saveGame || !spawnController->IsLoginSpawnsFinished() ||
        !gameController->IsPlaySessionValid() || !titleData->IsLoaded())
        return false;
    const Tutorial3Controller* tutorial = Tutorial3Controller::Instance();
    if (!gameController->IsMainTutorialFinished() && !(tutorial && tutorial->IsTutorialRunning()))
        return false;
    return gridController->IsGridBuilt() &&
           std::ranges::any_of(gridController->DiscoveredCells(),
                               [](const auto& cell) { return cell->isOnPlayArea; });
}

void OperationsController::Update() {
    if (!IsValidForSpawning()) return;
    // The request stays pending until there is a unit. Clearing the flag first makes one request
    // start one top-up, not one per frame.
    if (createLoginOps && !saveGame->units.empty()) {
        createLoginOps = false;
        CreateLoginOperations();
    }
    work->Update(*saveGame);
}

void OperationsController::FixedUpdate() {
    if (gameController->IsPlaySessionValid()) work->UpdateEmergencyBonusCoins(*saveGame);
}

Routine OperationsController::SpawnLoop() {
    // The wait sits in the loop header so that `continue` passes through it too; otherwise a
    // closed gate would spin without yielding.
    for (;; co_await Seconds{SpawnCheckSeconds}) {
        if (!IsValidForSpawning()) continue;
        for (const int area : playAreasController->MergedPlayAreas()) {
            // A full area keeps starting over, so that a whole wait follows once there is room.
            if (OpsUntilLimit(area) <= 0) RollNextSpawnTime(area);
            else if (GetNextSpawnTime(area) < Time::Game())
                SpawnNewOperation(false, area, {}, SpawnRequirement::Default, OpSpawnType::BaseOp);
        }
    }
}

void OperationsController::SpawnNewOperation(bool forceHotspot, int playArea, Callback callback,
                                             SpawnRequirement spawnRequirement,
                                             OpSpawnType opSpawnType) {
    OperationSpawner::Attempt attempt;
    attempt.request.playArea = playArea;
    attempt.request.requirement = spawnRequirement;
    attempt.type = opSpawnType;
    attempt.callback = std::move(callback);
    spawner->Spawn(std::move(attempt), forceHotspot);
}

void OperationsController::SpawnNewOperation(Callback callback, SpawnRequirement spawnRequirement) {
    SpawnNewOperation(false, GetRandomPlayArea(), std::move(callback), spawnRequirement,
                      OpSpawnType::Undefined);
}

int OperationsController::MaxOpsPerHotspot() const {
    return gameSettings->GetInt("maxOpsPerHotspot", 50);
}

int OperationsController::GetRandomPlayArea() const {
    return CommonExtensions::GetRandom(playAreasController->PlayAreas());
}

void OperationsController::SpawnNewOperationWithRetry(Callback callback) {
    StartRoutine(SpawnWithRetry(SpawnRequirement::Default, std::move(callback)));
}

void OperationsController::SpawnRegularOpWithRetry(Callback callback) {
    StartRoutine(SpawnWithRetry(SpawnRequirement::IsNotPrio, std::move(callback)));
}

void OperationsController::SpawnPrioCallOpWithRetry(Callback callback) {
    StartRoutine(SpawnWithRetry(SpawnRequirement::IsPrioCall, std::move(callback)));
}

// Each try has two stages: the attempt yields a registered operation or null, then the
// confirmation decides. The number of tries has no limit, so the routine goes on until one
// succeeds.
Routine OperationsController::SpawnWithRetry(SpawnRequirement spawnRequirement, Callback callback) {
    for (int tryCount = 1;; ++tryCount) {
        Pending<Operation> attempt;
        SpawnNewOperation(attempt.Callback(), spawnRequirement);
        if (const Operation op = co_await attempt) {
            const auto isConfirmed = std::make_shared<bool>(false);
            // Wraps the existing handler and runs it first, so the flag rises only after the usual
            // confirmation steps. Assigning a plain handler would lose them.
            op->onSpawnSuccess = [isConfirmed, confirm = op->onSpawnSuccess](const Operation& own) {
                confirm(own);
                *isConfirmed = true;
            };
            // Waiting for the verdict, and not for a number of frames, never spawns one too many.
            while (!*isConfirmed && FindOperation(op->guid) == op.get()) co_await Frames{1};
            // The wait also ends when the operation is no longer registered under its GUID. The
            // callback then stays silent and another try follows.
            if (*isConfirmed) {
                CommonExtensions::InvokeSafe(callback, op);
                Log::Info("Spawn op success. tryCount: {}. frame: {}", tryCount, Time::Frame());
                co_return;
            }
        }
        // Gives the frame back between tries; attempts that fail at once would otherwise follow
        // each other without a pause.
        co_await Frames{FramesToConfirm};
    }
}

// Priority is settled first because lifetime, coins and sound depend on `isPrio`. Call this once
// per operation: it multiplies the coin reward in place and raises the spawn counter, from which
// the roll derives `nextPrioOp`.
void OperationsController::OnOpSpawnSuccess(const Operation& op,
                                            SpawnRequirement spawnRequirement) {
    const bool isTutorialFinished = gameController->IsMainTutorialFinished();
    if (isTutorialFinished) {
        ++saveGame->verifiedSpawnedOpsCount;
        RollPrioOp(op, spawnRequirement);
        op->despawnTimeLeft =
            op->isPrio ? gameSettings->GetFloat("prioOpDespawnTime", 2) * SecondsPerMinute
                       : PlayerOperation::NeverDespawns;
    }
    ComputeTicketsReward(*op);
    if (op->isPrio) op->coinReward *= gameSettings->GetInt("noPenaltyChallengeCoinMultiplier", 5);

    const Tutorial3Controller* tutorial = Tutorial3Controller::Instance();
    if (isTutorialFinished || (tutorial && tutorial->IsStepFinished(Tutorial3Task::_1_Welcome2)))
        audioController->Play(op->isPrio ? Clips::PrioMission : Clips::NewMission);
}

// A priority call skips the timing and leaves the schedule untouched. Otherwise the first
// `Default` operation after `timeNextPrioOp` gets priority and sets the next time. Earlier ones,
// and those marked `IsNotPrio`, get the emergency bonus instead.
void OperationsController::RollPrioOp(const Operation& newOp, SpawnRequirement spawnRequirement) {
    if (spawnRequirement != SpawnRequirement::IsPrioCall) {
        const DateTime now = VuskDateTime::UtcNow();
        if (now <= saveGame->timeNextPrioOp || spawnRequirement == SpawnRequirement::IsNotPrio) {
            newOp->hasEmergencyBonus = true;
            return;
        }
        saveGame->nextPrioOp = gameSettings->GetInt("prioOpInterval", 5) +
                               saveGame->verifiedSpawnedOpsCount +
                               Random::Range(0, gameSettings->GetInt("prioOpIntervalRandom", 3));
        // A double, so that the division keeps fractions: 10 minutes over 4 merged areas give 2.5.
        const double minutes = gameSettings->GetInt("prioOpNoPenaltyTimeInterval", 10);
        saveGame->timeNextPrioOp =
            now.AddMinutes(minutes / playAreasController->MergedPlayAreasCount());
    }
    newOp->isPrio = true;
    // Listeners run before the caller has set the despawn time, the tickets and the multiplied
    // coins, so they cannot rely on those yet.
    OnPrioOpSpawned(newOp);
}

void OperationsController::CreateLoginOperations() {
    if (!gameController->IsMainTutorialFinished())
        return Log::Info("Tutorial not finished, not spawning login ops.");
    // Two routines at once would count the same operations and both spawn for the same gap.
    loginRoutine.Stop();
    loginRoutine = StartRoutine(SpawnLoginOperations());
}

// Bonus operations that are already open count too: with 3 wanted and 1 open, two confirmed spawns
// complete the area. A full area uses up tries without spawning.
Routine OperationsController::SpawnLoginOperations() {
    const int wanted = gameConfig->LoginOperationsCount();
    const std::vector<int> areas = playAreasController->MergedPlayAreas();
    for (const int area : areas) {
        for (int triesLeft = LoginTriesPerOperation * wanted;
             triesLeft > 0 && CountOpenEmergencyBonusOps(area) < wanted; --triesLeft) {
            if (ShouldSpawnMoreOps(area)) {
                Pending<Operation> attempt;
                // `IsNotPrio` ensures the emergency bonus; a priority operation would not count
                // towards the target.
                SpawnNewOperation(false, area, attempt.Callback(), SpawnRequirement::IsNotPrio,
                                  OpSpawnType::LoginOp);
                co_await attempt;
            }
            // A new operation has its bonus, and so counts, only once it is confirmed.
            co_await Frames{FramesToConfirm};
        }
    }
}

int OperationsController::CountOpenEmergencyBonusOps(int playArea) const {
    return static_cast<int>(std::ranges::count_if(saveGame->operations, [&](const Operation& op) {
        return op->hasEmergencyBonus && op->state != PlayerOperationState::Finished &&
               playAreasController->IsSamePlayArea(op->playArea, playArea);
    }));
}

void OperationsController::RerollOp(SceneOperation* oldSceneOperation) {
    EmeraldPayment payment;
    payment.emeraldCost = GetNextRerollEMCost();
    payment.howShopWasEntered = HowShopWasEntered::CannotAffordOpReroll;
    // The payment may complete later, after a detour through the shop, so the old operation is
    // held as a `Handle` and not as a raw pointer.
    payment.onSuccess =
        Guard(this, [this, old = Handle(oldSceneOperation)] { ReplaceOperation(old); });
    payment.trackingItemType = "RerollOp";
    if (oldSceneOperation) payment.trackingItemId = oldSceneOperation->playerOperation->dataId;
    gameController->PayWithEMeraldsOrGoToShop(payment);
}

// The old operation is destroyed only in the callback, which runs for a confirmed replacement. If
// that has no scene object, only its inspection is skipped.
void OperationsController::ReplaceOperation(Handle<SceneOperation> old) {
    SpawnNewOperationWithRetry([this, old](const Operation& op) {
        if (SceneOperation* replacement = gameController->FindSceneOperation(op.get()))
            replacement->Inspect();
        vuskMap->SetPreviousFocusTarget(op->coords, ZoomAfterReroll);
        DestroyOperation(old);
    });
}

void OperationsController::SpeedUp(PlayerOperation& playerOperation) const {
    if (playerOperation.state != PlayerOperationState::Working) return;
    playerOperation.normalizedProgress += work->ToProgress(
        playerOperation, gameSettings->GetDouble("operationsClickSpeedUp", 0.1, false));
}

// Does one or the other per call: a finished operation with an open reward is collected and not
// destroyed here; an unfinished or already collected one is destroyed.
void OperationsController::CollectRewardIfFinishedAndDestroy(SceneOperation& sceneOperation) {
    if (sceneOperation.IsFinished() && !sceneOperation.IsRewardCollected())
        sceneOperation.CollectReward();
    else DestroyOperation(&sceneOperation);
}

void OperationsController::SetLocalizedTitle(const PlayerOperation* playerOperation,
                                             VuskText& textOpDescription) {
    // As a term, the title follows a change of language while its panel is open.
    if (playerOperation)
        textOpDescription.SetTerm(fmt::format("Operations/{}", playerOperation->GetTitleLocaKey()));
}

}  // namespace vusk
