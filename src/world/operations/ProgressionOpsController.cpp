/*
 * Spawns, moves, exchanges and removes the progression operation, whose GUID and unit id are kept
 * in the save. Update polls for a missing operation and calls SpawnNew, which picks a row and a
 * place, snaps the place to a road asynchronously and leaves the checks and the saved ids to
 * Register. Grid and building events lead to MoveIfOffGrid, while a reroll goes from
 * RerollCurrentOp through PayForReroll to a despawn and another SpawnNew. Because road answers
 * arrive later, pendingSnaps holds Update back from spawning a second operation.
 */
#include "world/operations/ProgressionOpsController.h"

#include "backend/shop/HowShopWasEntered.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/RandomExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridController.h"
#include "map/routing/VuskRoutingService.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "state/SaveGame.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

constexpr double SpawnCheckIntervalSeconds = 3;
constexpr int MaxPositionTries = 25;
constexpr float Percent = 0.01F;
constexpr double InspectAfterRerollSeconds = 0.5;

bool IsIdle(const SceneOperation* sceneOp) {
    return sceneOp && sceneOp->playerOperation->state == PlayerOperationState::Idle;
}

}  // namespace

void ProgressionOpsController::Initialize() {
    AbstractOpSpawnController::Initialize();
    timeRealLastSpawnCheck = Time::Real();

    constexpr auto check = &ProgressionOpsController::RequestMoveCheck;
    gameController->OnSaveGameAndAllScenesLoaded.Subscribe(this, check);
    gameController->OnChangeStartLocation.Subscribe(this, check);
    gridController->OnGridShrinked.Subscribe(this, check);
    spawnController->OnBuildingSpawned.Subscribe(this, check);
}

// Objects waiting for destruction are skipped, so an operation on its way out no longer counts as
// current while it is still listed.
SceneOperation* ProgressionOpsController::CurrentProgressionOp() const {
    for (SceneOperation* sceneOp : sceneObjects->AllSceneOperations())
        if (!sceneOp->IsDestroyPending() && IsProgressionOp(*sceneOp->playerOperation))
            return sceneOp;
    return nullptr;
}

// Prefers the unit id that Register stored. Only a blank id leads to the fallback, which works the
// unit out again from the current operation's row and gives null when there is no operation or no
// match.
const UnitsData* ProgressionOpsController::CurrentProgressionOpUnitData() const {
    if (!saveGame) return nullptr;
    const std::string unitId = saveGame->currentProgOpUnitId.value_or("");
    if (!Text::IsBlank(unitId)) return gameConfig->FindUnitDataById(unitId);

    Log::Error("unitId == null. Trying to find as fallback");
    const SceneOperation* current = CurrentProgressionOp();
    const UnitsData* unit =
        current ? FindProgressionUnit(current->playerOperation->GetData()) : nullptr;
    if (!unit) Log::Error("Failed to find prog unit via fallback. Returning null.");
    return unit;
}

void ProgressionOpsController::Update() {
    // The timestamp is renewed only when the world is valid. Until then the test repeats on later
    // updates, so spawning need not wait another three seconds once loading is done.
    if (Time::Real() - timeRealLastSpawnCheck < SpawnCheckIntervalSeconds || !IsValidForSpawning())
        return;
    timeRealLastSpawnCheck = Time::Real();
    // The record is asked for, since its map object is missing for a moment after a reload.
    if (pendingSnaps > 0 || unitTools->HasAllUnits() ||
        operationsController->ExistsOp(saveGame->currentProgOpGUID.value_or("")))
        return;
    // An operation that appears by this route starts with a free reroll. PayForReroll calls
    // SpawnNew directly, so the counter keeps rising along a chain of rerolls.
    saveGame->progOpRerollCounter = 0;
    SpawnNew(nullptr);
}

// The save is tested first because Update dereferences it as soon as this returns true. With no
// discovered cells any_of is false, and spawning waits.
bool ProgressionOpsController::IsValidForSpawning() const {
    return saveGame && isAllScenesLoaded && gridController->IsGridBuilt() &&
           gameController->IsMainTutorialFinished() && gameController->IsPlaySessionValid() &&
           std::ranges::any_of(gridController->DiscoveredCells(), &GridCellData::isOnPlayArea);
}

void ProgressionOpsController::SpawnNew(const PlayerOperation* rerolledOp) {
    const auto choice = FindPossibleOp(rerolledOp ? rerolledOp->GetData() : nullptr);
    if (!choice)
        return Log::Warning(
            "Failed to find possible prog op to spawn. Can happen if the player has maxed out all "
            "buildings & units levels.");
    const UnitsData* unit = FindProgressionUnit(choice->row);
    if (!unit)
        return Log::Error(
            "No progression unit for op {}. Not spawning prog op. This shouldn't happen in early "
            "game.",
            choice->row->title);
    // A reroll reuses the old place and skips the search. The raw rerolledOp is read only before
    // the asynchronous steps; the callbacks capture a bool and the new record instead.
    const std::optional<Place> place = rerolledOp ? Place{rerolledOp->coords, rerolledOp->playArea}
                                                  : FindSpawnPosition(choice->buildingType);
    if (!place) return Log::Warning("spawnCoords is null.");

    const auto op = std::make_shared<PlayerOperation>();
    op->dataId = choice->row->id;
    op->duration = operationsController->GetOperationDuration(*choice->row);
    op->spawnTimeUtc = VuskExtensions::TruncateToTenthSecond(VuskDateTime::UtcNow());
    op->playArea = place->playArea;
    op->onSpawnSuccess = Guard(this, [this, isReroll = rerolledOp != nullptr](const auto& spawned) {
        OnSpawnSuccess(spawned, isReroll);
    });
    SnapToRoad(place->coords, [this, op, unit](const VuskLocation& location) {
        op->coords = location.coords;
        op->streetName = location.streetName;
        Register(op, *unit);
    });
}

// Shared by spawns and moves. The count drops before the saves are compared, so an answer meant
// for a replaced save is ignored but still lets Update go on.
void ProgressionOpsController::SnapToRoad(Vector2d coords,
                                          std::function<void(const VuskLocation&)> callback) {
    ++pendingSnaps;
    const auto onRoad = [this, callback, askedFor = saveGame](const VuskLocation& location) {
        --pendingSnaps;
        if (saveGame == askedFor) callback(location);
    };
    vuskRoutingService->GetLocationAsync(coords, Guard(this, onRoad));
}

// Tests the snapped position, since snapping may shift the point that FindSpawnPosition approved,
// and a reroll's point skipped that search. A refusal writes nothing to the save, so a later
// Update can try again.
void ProgressionOpsController::Register(const std::shared_ptr<PlayerOperation>& op,
                                        const UnitsData& unit) {
    if (!operationsController->IsClearOfOperations(op->coords))
        return Log::Warning("Tried to spawn prog op inside another operation.");
    if (!operationsController->IsClearOfHotspots(op->coords))
        return Log::Warning("Tried to spawn prog op inside another hotspot.");

    spawnController->Create(
        op, [this](const std::string& guid) { saveGame->currentProgOpGUID = guid; });
    saveGame->currentProgOpUnitId = unit.id;
    Log::Info("<color=green>Spawn new progression Op</color>: {}, frame: {}", op->Title(),
              Time::Frame());
}

// Reached through onSpawnSuccess once SceneOperation has let the operation stay, so one that is
// removed in its first frames gets no reward computed here.
void ProgressionOpsController::OnSpawnSuccess(const std::shared_ptr<PlayerOperation>& op,
                                              bool isReroll) {
    ComputeReward(*op);
    saveGame->isValidInitialProgOp = true;
    if (!isReroll) return;
    // The map object is looked up again after the delay, as it may be gone by then. The captured
    // pointer keeps the record itself alive.
    const auto inspect = [this, op] {
        if (SceneOperation* sceneOp = gameController->FindSceneOperation(op.get()))
            sceneOp->Inspect();
    };
    CommonExtensions::InvokeDelayedBySecondsRealtime(*this, inspect, InspectAfterRerollSeconds);
}

ProgressionOpsController::Cells ProgressionOpsController::FindCells(int playArea) const {
    Cells cells = gridController->FindDiscoveredPlayAreaCells();
    std::erase_if(cells, [playArea](const auto& cell) { return cell->PlayArea() != playArea; });
    return cells;
}

// Picks the play area with the most discovered cells, border cells included. If HasBuilding holds
// for the type, areas without a player building are left out. The comparison is strict: of areas
// with 12, 30 and 30 cells, the first with 30 wins.
std::optional<ProgressionOpsController::Place> ProgressionOpsController::FindSpawnPosition(
    BuildingType buildingType) const {
    const bool needsBuiltUpArea = buildingTools->HasBuilding(buildingType);
    Cells largest;
    for (const int playArea : playAreasController->PlayAreas()) {
        if (needsBuiltUpArea &&
            std::ranges::count(saveGame->buildings, playArea, &PlayerBuilding::playArea) == 0)
            continue;
        Cells cells = FindCells(playArea);
        if (cells.size() > largest.size()) largest = std::move(cells);
    }
    if (largest.empty()) return std::nullopt;
    return FindSpawnPosition(std::move(largest));
}

// Draws random points in non-border cells until one passes both distance checks. After 25 failures
// it returns the first point drawn, so a crowded area still yields a candidate. The list is taken
// by value, which leaves the caller's cells untouched by the erasing.
ProgressionOpsController::Place ProgressionOpsController::FindSpawnPosition(
    Cells spawnCells) const {
    std::erase_if(spawnCells, [](const auto& cell) { return cell->gridCell.IsBorderCell(); });
    // The setting is a percentage: the default of 2 becomes an inset of 0.02.
    const float inset = gameSettings->GetFloat("operationsRelativeDistanceToBorder", 2) * Percent;
    const float hotspotClearance =
        gameSettings->GetFloat("operationsMaxSpawnDistanceToHotspots", 10, false);

    Place fallback;
    for (int index = 0; index < MaxPositionTries && !spawnCells.empty(); ++index) {
        const auto cell = CommonExtensions::GetRandom(spawnCells);
        const Place place{GridController::GetRandomCoords(*cell, inset), cell->PlayArea()};
        if (operationsController->MeetsPreSpawnDistanceChecks(place.coords) &&
            IsFarEnough(saveGame->hotspots, place.coords, hotspotClearance))
            return place;
        if (index == 0) fallback = place;
    }
    Log::Error("Failed to find valid spawn point for prog op. spawnCells.Count: {}",
               spawnCells.size());
    return fallback;
}

void ProgressionOpsController::RequestMoveCheck() {
    CommonExtensions::InvokeDelayedByFrames(*this, [this] { MoveIfOffGrid(); });
}

void ProgressionOpsController::MoveIfOffGrid() {
    const Handle<SceneOperation> sceneOp = CurrentProgressionOp();
    if (!sceneOp || gridController->IsOnDiscoveredCell(sceneOp->Coords())) return;

    // The operation stays in its own play area if that still has discovered cells; otherwise the
    // largest suitable area is taken.
    const Cells ownCells = FindCells(sceneOp->playerOperation->playArea);
    const std::optional<Place> place = ownCells.empty()
                                           ? FindSpawnPosition(BuildingType::Firestation)
                                           : FindSpawnPosition(ownCells);
    if (!place) return;

    SnapToRoad(place->coords, [this, sceneOp, place](const VuskLocation& location) {
        // The operation may have been destroyed or replaced while the road was looked up, and only
        // the current one may be moved.
        if (!sceneOp || sceneOp != CurrentProgressionOp()) return;
        Log::Info("<color=green>Relocated progression Op</color>, frame: {}", Time::Frame());
        PlayerOperation& op = *sceneOp->playerOperation;
        SendUnitsBackToOrigin(op);
        op.coords = location.coords;
        op.streetName = location.streetName;
        op.playArea = place->playArea;
        // Snapping can land outside the discovered cells. An idle operation is then given up,
        // which lets a later Update spawn another.
        if (!gridController->IsOnDiscoveredCell(op.coords)) DespawnCurrentProgOp();
    });
}

// An operation that is not idle is left alone. Otherwise its units are sent back before the object
// is destroyed, and both saved ids are reset.
void ProgressionOpsController::DespawnCurrentProgOp() {
    SceneOperation* sceneOp = CurrentProgressionOp();
    if (!IsIdle(sceneOp))
        return Log::Error(
            "Not despawning old op because its state is not idle or doesn't exist anymore.");
    SendUnitsBackToOrigin(*sceneOp->playerOperation);
    DestroyOperation(sceneOp);
    saveGame->currentProgOpGUID = "";
    saveGame->currentProgOpUnitId = "";
}

int ProgressionOpsController::RerollCounter() const {
    return saveGame ? saveGame->progOpRerollCounter : 0;
}

// With the default base of 3, counters 0, 1, 2 and 3 give prices of 0, 3, 6 and 12.
std::int64_t ProgressionOpsController::NextRerollEMCost() const {
    if (RerollCounter() <= 0) return 0;
    const double basePrice = gameSettings->GetInt("progressionOpRerollCostEM", 3);
    return Math::Truncate<std::int64_t>(std::ldexp(basePrice, RerollCounter() - 1));
}

void ProgressionOpsController::RerollCurrentOp() {
    const Handle<SceneOperation> sceneOp = CurrentProgressionOp();
    if (!sceneOp)
        return Log::Error("Shouldn't be able to reroll prog op when no current op is available.");

    const OperationsData* row = sceneOp->playerOperation->GetData();
    if (!row || !unitTools->HasAllRequiredUnitsBuilt(*row)) return PayForReroll(sceneOp);
    if (auto* popup = popupHelper->ShowConfirmProgressionReroll())
        popup->SetCallback(Guard(this, [this, sceneOp](bool isConfirmed) {
            if (isConfirmed) PayForReroll(sceneOp);
        }));
}

void ProgressionOpsController::PayForReroll(SceneOperation* sceneOp) {
    // Its units may have arrived while the player was being asked.
    if (!IsIdle(sceneOp) || sceneOp != CurrentProgressionOp())
        return Log::Warning(
            "Not rerolling prog op because it is not idle or doesn't exist anymore.");

    EmeraldPayment payment;
    payment.emeraldCost = NextRerollEMCost();
    payment.howShopWasEntered = HowShopWasEntered::CannotAffordProgressionOpReroll;
    payment.trackingItemType = "RerollProgOp";
    payment.trackingItemId = sceneOp->playerOperation->dataId;
    // Holding the record keeps the old place readable after its map object is destroyed. The
    // despawn must come first, because it resets the ids that Register writes for the new
    // operation. The counter rises only after a successful payment, so a cancelled one leaves the
    // price as it was.
    payment.onSuccess = [this, op = sceneOp->playerOperation] {
        DespawnCurrentProgOp();
        SpawnNew(op.get());
        ++saveGame->progOpRerollCounter;
    };
    gameController->PayWithEMeraldsOrGoToShop(payment);
}

}  // namespace vusk
