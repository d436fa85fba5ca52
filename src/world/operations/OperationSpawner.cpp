/*
 * Takes one attempt from request to registered operation, or reports an empty one to its callback.
 * Spawn settles area, kind and candidates in that order, then a point of interest or a street
 * position supplies row and place. The street lookup answers later, so the Attempt travels by
 * value and the place is checked only once the answer is there. The save game's count of spawns
 * sets the rhythm of kinds; it rises on registration, while the last title changes only on
 * confirmation.
 */
#include "world/operations/OperationSpawner.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/RandomExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/poi/POIController.h"
#include "map/routing/VuskRoutingService.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "tutorial/Tutorial3Controller.h"
#include "world/hotspots/HotspotsController.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeSafe;

// Two places this close or closer count as the same.
constexpr double SameSpotMeters = 1;

/// A kind of operation that comes every so many spawns.
struct Turn {
    int period;
    int phase;

    bool IsAt(int spawnCount) const { return spawnCount % period == phase; }
};

// Counts 0 and 5 are turns for a point of interest, 1 and 4 for weather, 2 and 5 for a hotspot.
// Turns can therefore coincide, as at 5, and a count such as 3 has none.
constexpr Turn POITurn{5, 0};
constexpr Turn WeatherTurn{3, 1};
constexpr Turn HotspotTurn{3, 2};

const std::shared_ptr<PlayerOperation> NoOperation;

}  // namespace

void OperationSpawner::Spawn(Attempt attempt, bool forceHotspot) {
    OperationCandidates::Request& request = attempt.request;
    // Rolled before any check, so that an attempt that ends early still waits its full time. It
    // uses the area as requested, which the steps below may change.
    operations->RollNextSpawnTime(request.playArea);
    if (!CanSpawnAtAll()) return InvokeSafe(attempt.callback, NoOperation);

    // The order matters: a hotspot may replace the valid area, and the candidates are looked up
    // for the area and kind that result.
    request.playArea = ValidPlayArea(request.playArea);
    ChooseKind(request, forceHotspot);
    attempt.candidates = operations->FindCandidates(request, lastSpawnedOpTitle);
    if (attempt.candidates.isPOIOp) PlaceAtPOI(std::move(attempt));
    else PlaceInStreet(std::move(attempt));
}

// Needs a save with a building and at least one unit, except at the tutorial step below.
bool OperationSpawner::CanSpawnAtAll() const {
    const auto& saveGame = gameController->GetSaveGame();
    if (!saveGame) return false;
    if (saveGame->HasBuilding() && !saveGame->units.empty()) return true;
    // The tutorial shows an operation first, as the reason to buy a building.
    const Tutorial3Controller* tutorial = Tutorial3Controller::Instance();
    return tutorial && tutorial->IsActive(Tutorial3Task::_4_TapOnSecondOp);
}

// An unknown area is replaced by a random one instead of ending the attempt.
int OperationSpawner::ValidPlayArea(int playArea) const {
    if (std::ranges::count(playAreasController->PlayAreas(), playArea) > 0) return playArea;
    const int replacement = operations->GetRandomPlayArea();
    Log::Warning("SpawnNewOp: Play area {} does not exist. Rolling random. new playArea: {}",
                 playArea, replacement);
    return replacement;
}

void OperationSpawner::ChooseKind(OperationCandidates::Request& request, bool forceHotspot) const {
    using enum SpawnRequirement;
    const SaveGame& saveGame = *gameController->GetSaveGame();
    const int count = saveGame.totalSpawnedOpsCount;
    const SpawnRequirement requirement = request.requirement;

    // Until the main tutorial is finished these two flags keep what the caller set, whereas the
    // hotspot choice below applies at all times.
    if (gameController->IsMainTutorialFinished()) {
        request.isPOIOp = requirement == AtPoi || POITurn.IsAt(count);
        request.isWeatherOp = requirement == WeatherBased || WeatherTurn.IsAt(count);
    }

    const bool wantsHotspot = forceHotspot || requirement == SingleFiretruckInHotspot ||
                              requirement == SingleAmbulanceInHotspot || HotspotTurn.IsAt(count);
    // Even a forced hotspot is only a wish. Without a hotspot, or without units in its area, the
    // request stays as it is and the attempt goes on as an ordinary one.
    if (!wantsHotspot || saveGame.hotspots.empty()) return;
    const auto hotspot = hotspotsController->FindHotspotForNextOp();
    if (!hotspot || operations->FindUnitsInPlayArea(hotspot->playArea).empty()) return;
    request.hotspot = hotspot;
    // The area must follow the hotspot, because candidates, coin multiplier and the operation's
    // own area are taken from it.
    request.playArea = hotspot->playArea;
}

void OperationSpawner::PlaceAtPOI(Attempt attempt) {
    const auto [row, poi] = operations->FindLocationBasedOp(
        attempt.candidates.possible, attempt.request.hotspot.get(), attempt.request.playArea);
    // No match is no failure: the same candidates are tried in the street.
    if (!row) {
        Log::Warning("Failed to find POI op");
        return PlaceInStreet(std::move(attempt));
    }
    Log::Info("Found POI op");
    attempt.row = row;
    attempt.poi = poi;
    // The coordinates are read through the local pointer, since the attempt itself is moved from
    // in this call.
    SnapToStreet(std::move(attempt), poi->coords);
}

void OperationSpawner::PlaceInStreet(Attempt attempt) {
    const OperationCandidates::Request& request = attempt.request;
    const Vector2d place = operations->FindSpawnPositionForGenericOp(
        request.hotspot.get(), request.playArea, request.requirement);

    // An attempt whose point of interest was refused arrives here with it still set, and
    // SnapToStreet would put it back there.
    attempt.poi = nullptr;
    attempt.row = OperationCandidates::GetRandomWithPriority(attempt.candidates.possible);
    if (!attempt.row) {
        Log::Warning(
            "Ultimate fallback for finding any fitting op after check for possible ops failed.");
        // Drawn from all candidates when none of the possible ones gave a row. Only if this too
        // finds nothing is the attempt given up.
        attempt.row = CommonExtensions::GetRandom(attempt.candidates.all);
    }
    if (!attempt.row) {
        Log::Warning("Failed to find fitting op data. isHotspot: {}, spawnPOI: ",
                     request.hotspot ? "True" : "False");
        return GiveUpUntilNextPass(attempt);
    }
    SnapToStreet(std::move(attempt), place);
}

void OperationSpawner::SnapToStreet(Attempt attempt, Vector2d place) {
    vuskRoutingService->GetLocationAsync(
        place, Guard(this, [this, attempt = std::move(attempt)](const VuskLocation& street) {
            // For a point of interest the street found is ignored, and its own coordinates and
            // name are used.
            const VuskLocation at =
                attempt.poi ? VuskLocation(attempt.poi->coords, attempt.poi->name) : street;
            // Claimed only now, because another operation may have taken the spot during the
            // lookup.
            if (ClaimPlace(at.coords)) Register(attempt, at.coords, at.streetName);
            // The next attempt would pick the same point of interest again, and so would all after.
            else if (attempt.poi) PlaceInStreet(attempt);
            else GiveUpUntilNextPass(attempt);
        }));
}

bool OperationSpawner::ClaimPlace(Vector2d place) {
    // The exchange stores the new place even if it is then refused, and compares it with the one
    // before. The same place twice in a row is thus refused the second time, even if nothing
    // stands there.
    if (MapMath::Distance(std::exchange(lastSpawnCoords, place), place) <= SameSpotMeters)
        Log::Warning("Tried to spawn operation at exact same spot as last operation.");
    else if (!operations->IsClearOfOperations(place))
        Log::Warning("Tried to spawn operations inside another operations.");
    else if (!operations->IsClearOfHotspots(place))
        Log::Warning("Tried to spawn operations inside another hotspot.");
    else return true;
    return false;
}

void OperationSpawner::Register(const Attempt& attempt, Vector2d place,
                                std::optional<std::string> streetName) {
    const OperationCandidates::Request& request = attempt.request;
    const auto op = std::make_shared<PlayerOperation>();
    op->dataId = attempt.row->id;
    op->duration = operations->GetOperationDuration(*attempt.row);
    op->coords = place;
    op->streetName = std::move(streetName);
    op->spawnTimeUtc = VuskExtensions::TruncateToTenthSecond(VuskDateTime::UtcNow());
    op->coinReward = operations->ComputeCoinsReward(*attempt.row, request.playArea);
    op->playArea = request.playArea;
    // The hotspot of the request comes first. Otherwise an operation that happens to land within
    // range of one is counted for it too.
    if (request.hotspot) {
        op->hotspotGuid = request.hotspot->guid;
    } else if (const PlayerHotspot* nearby = operations->FindHotspotInRange(place)) {
        Log::Info("Found op within range of hotspot. Assigning to hotspot.");
        op->hotspotGuid = nearby->guid;
    }
    // Requirement and type are captured by value, because the attempt is only borrowed here and
    // the confirmation may come after it is gone.
    op->onSpawnSuccess = Guard(this, [this, requirement = request.requirement, type = attempt.type](
                                         auto& spawned) { Confirm(spawned, requirement, type); });

    // The operation has to be complete by now, handler included, since creation may lead to the
    // confirmation.
    spawnController->Create(op);
    // Counted without waiting for the confirmation, so the next attempt already gets the next
    // turn.
    ++gameController->GetSaveGame()->totalSpawnedOpsCount;
    InvokeSafe(attempt.callback, op);
}

void OperationSpawner::Confirm(const std::shared_ptr<PlayerOperation>& op,
                               SpawnRequirement requirement, OpSpawnType type) {
    // Resets the planned priority operation before the controller hears of the spawn.
    if (requirement == SpawnRequirement::FromDebugIndexWithPrio) {
        SaveGame& saveGame = *gameController->GetSaveGame();
        saveGame.timeNextPrioOp = DateTime{};
        saveGame.nextPrioOp = -1;
    }
    operations->OnOpSpawnSuccess(op, requirement);
    // Stored before the second notice, so that a spawn started from there would already have this
    // title to pass to FindCandidates.
    lastSpawnedOpTitle = op->Title();
    operations->OnAfterOpSpawnSuccess(op, type);
}

void OperationSpawner::GiveUpUntilNextPass(const Attempt& attempt) const {
    // Replaces the wait rolled at the start of Spawn, which makes the area due again at once. For
    // a hotspot this is the hotspot's area.
    operations->SetNextSpawnTimeNow(attempt.request.playArea, 0);
    InvokeSafe(attempt.callback, NoOperation);
}

}  // namespace vusk
