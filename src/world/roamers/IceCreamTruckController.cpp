/*
 * Runs the visits of the ice-cream truck. Successful operation spawns feed a countdown; when it is
 * due, a truck record is created at the edge of a play area and its scene object is sent to a
 * first building. From then on control comes back through the reported roamer states: the end of
 * the stay orders the drive to the exit, and the arrival there removes the truck. Rolling the
 * rewards is independent of the truck's state.
 */
#include "world/roamers/IceCreamTruckController.h"

#include "core/hub/GameController.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/RandomExtensions.h"
#include "platform/base/Log.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "world/operations/OperationsController.h"
#include "world/roamers/RoamersController.h"
#include "world/roamers/SceneRoamer.h"

namespace vusk {
namespace {

// A longer way out is not driven; the truck is removed at once.
constexpr double MaxExitPathMeters = 50'000;
/// How the rolled coins are split over the cards.
constexpr std::array CardShares{4, 3, 2};
// The sum of `CardShares`; the two have to change together.
constexpr int AllShares = 9;

}  // namespace

IceCreamTruckController::IceCreamTruckController()
    : countdown({.counter = &SaveGame::spawnsToIceCreamTruck,
                 .counterName = "spawnsToIceCreamTruck",
                 .surpriseName = "ICT",
                 .minKey = "IceCreamTruckOpSpawnsMin",
                 .maxKey = "IceCreamTruckOpSpawnsMax"}) {}

void IceCreamTruckController::Initialize() {
    gameController->OnRoamerStateChanged.Subscribe(this,
                                                   &IceCreamTruckController::OnRoamerStateChanged);
    operationsController->OnAfterOpSpawnSuccess.Subscribe(
        this, &IceCreamTruckController::OnAfterOpSpawnSuccess);
}

void IceCreamTruckController::OnAfterOpSpawnSuccess(const std::shared_ptr<PlayerOperation>& op,
                                                    OpSpawnType opSpawnType) {
    if (!countdown.Count(*op, opSpawnType)) return;
    Spawn();
    // Also reached when `Spawn` gave up early, so the next attempt again waits for a newly rolled
    // number of operations.
    RerollSpawnCounter();
}

void IceCreamTruckController::Spawn() {
    const auto truck = std::make_shared<PlayerRoamer>();
    truck->playArea = countdown.RollPlayArea();
    Vector2d exit;
    // The start goes straight into the record as its position. The exit is not kept, because
    // `SendToExit` looks it up again.
    if (!roamersController->FindStartAndEndCoords(truck->playArea, truck->coords, exit))
        return Log::Error("Failed to spawn ICT because start coords where invalid.");
    // Seconds of stay. They begin to run only when the truck has reached its first target, or has
    // found none.
    truck->idleCountdown = gameSettings->GetFloat("iceCreamTruckTimer", 120);
    roamersController->Create(truck);
    tracking->TrackEvent("ICTSpawn");

    // `Create` returns nothing and may have refused the roamer, so this lookup decides whether
    // there is a truck to send off.
    SceneRoamer* sceneRoamer = gameController->FindSceneRoamer(truck.get());
    if (!sceneRoamer) return Log::Warning("Failed to find SceneRoamer after spawning.");
    sceneRoamer->MoveTo(roamersController->FindRandomTargetBuilding(sceneRoamer, nullptr));
}

void IceCreamTruckController::OnRoamerStateChanged(SceneRoamer& sceneRoamer,
                                                   PlayerRoamerState state) {
    using enum PlayerRoamerState;
    const PlayerRoamer& truck = *sceneRoamer.playerRoamer;
    if (state == ExitArea) {
        SendToExit(sceneRoamer);
    } else if (state == Despawn) {
        // `SendToExit` names this state as the one to take on arrival.
        roamersController->DestroyRoamer(&sceneRoamer);
    } else if (state == MoveTo && truck.stateOnTargetReached == Despawn &&
               truck.pathLengthMeters > MaxExitPathMeters) {
        Log::Warning("Roamer exit too far away. Despawning instantly.");
        roamersController->DestroyRoamer(&sceneRoamer);
    }
}

void IceCreamTruckController::SendToExit(SceneRoamer& sceneRoamer) const {
    if (sceneRoamer.IsDestroyPending()) return Log::Error("sceneRoamer == null. Cannot exit.");
    // Not used; the search fills both ends.
    Vector2d entry;
    Vector2d exit;
    if (!roamersController->FindStartAndEndCoords(sceneRoamer.playerRoamer->playArea, entry,
                                                  exit)) {
        // Its countdown has run out and the exit fires only once, so a truck left standing here
        // would show "00:00" until the next start.
        Log::Error("Failed to exit roamer because coords where invalid.");
        return roamersController->DestroyRoamer(&sceneRoamer);
    }
    sceneRoamer.MoveTo(exit, PlayerRoamerState::Despawn);
}

// A roll of 450 coins is dealt as 200, 150 and 100. The division drops fractions: 500 gives 222,
// 166 and 111, together 499.
ShellGameRewards IceCreamTruckController::RollRewards() const {
    const std::int64_t coins = Random::Range(gameSettings->GetInt("iceCreamTruckCoinsMin", 300),
                                             gameSettings->GetInt("iceCreamTruckCoinsMax", 500));
    ShellGameRewards rewards;
    for (const int share : CardShares)
        rewards.slotRewards.push_back({CurrencyType::Coins, coins * share / AllShares});
    // Replaces the card with the smallest share, which is the last one only until the shuffle.
    if (CommonExtensions::ThrowCoin(gameSettings->GetFloat("iceCreamTruckEmeraldsChance", 0.25F)))
        rewards.slotRewards.back() = {
            CurrencyType::EMeralds,
            Random::Range(gameSettings->GetInt("iceCreamTruckEmeraldsMin", 10),
                          gameSettings->GetInt("iceCreamTruckEmeraldsMax", 20))};
    rewards.Shuffle();
    return rewards;
}

void IceCreamTruckController::DebugDecreaseSpawnCounter() const {
    Log::Warning("Don't use DebugDecreaseSpawnCounter in Live builds.");
}

}  // namespace vusk
