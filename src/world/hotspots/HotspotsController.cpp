/*
 * Spawns hotspots on a timer, picks the one the next operation joins, and finishes or removes
 * them. Tick leads to SpawnHotspot, which draws a position, asks the routing service for a
 * location there and lets Create build the record in the callback. The save game carries the state
 * between these steps: the list of hotspots, the time of the last spawn and the id of the last
 * finished row.
 */
#include "world/hotspots/HotspotsController.h"

#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CollectionExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/RandomExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridController.h"
#include "map/routing/VuskRoutingService.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "progression/achievements/AchievementController.h"
#include "screens/popups/PopupHotspotCompleted.h"
#include "state/SaveGame.h"
#include "ui/popups/PopupHelper.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/OperationsController.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

using CommonExtensions::GetRandom;
using CommonExtensions::InvokeSafe;

constexpr double CheckIntervalSeconds = 15;
constexpr std::size_t BuildingsPerHotspot = 3;
constexpr int MaxPositionTries = 15;
constexpr float CellInset = 0.02F;
/// From every other hotspot, building and operation.
constexpr float ClearanceMeters = 250;
constexpr std::string_view TutorialHotspotTitle = "Music Festival";

}  // namespace

void HotspotsController::Initialize() {
    gridController->OnGridShrinked.Subscribe(this, [this](int playArea) {
        // The removal runs after the event rather than inside it, so `playArea` is captured by
        // value to outlive this handler.
        CommonExtensions::InvokeDelayedByFrames(
            *coroutineRunner, [this, playArea] { RemoveHotspotsOffGrid(playArea); });
    });
}

void HotspotsController::Tick() {
    // The check time moves on only once these gates are passed. When the tutorial or the session
    // has held spawning back, the first Tick after that checks at once instead of waiting another
    // 15 seconds.
    if (Time::Game() <= timeNextHotspotCheck || !gameController->IsHotspotTutorialFinished() ||
        !gameController->IsPlaySessionValid())
        return;
    RollNextHotspotCheckTime();

    const SaveGame& saveGame = *gameController->GetSaveGame();
    // There must be more than three buildings for each hotspot that already exists. With 6
    // buildings, one hotspot (3 < 6) lets a second come, while two (6 >= 6) block a third. Without
    // buildings nothing spawns here.
    if (saveGame.hotspots.size() * BuildingsPerHotspot >= saveGame.buildings.size()) return;
    // The interval is measured in UTC against the saved time, whereas the 15-second check runs on
    // game time.
    if ((VuskDateTime::UtcNow() - saveGame.timeLastHotspot).TotalDays() >= HotspotIntervalDays())
        SpawnHotspot(false);
}

int HotspotsController::HotspotIntervalDays() const {
    return gameSettings->GetInt("hotspotSpawnIntervalDays", 3);
}

void HotspotsController::RollNextHotspotCheckTime() {
    timeNextHotspotCheck = Time::Game() + CheckIntervalSeconds;
}

void HotspotsController::SpawnHotspot(bool isTutorialHotspot, Callback callback) {
    const auto& saveGame = gameController->GetSaveGame();
    // Without a save game or units the saved time stays untouched, so this early exit does not use
    // up the interval.
    if (!saveGame || saveGame->units.empty()) return InvokeSafe(callback, nullptr);
    saveGame->timeLastHotspot = VuskDateTime::UtcNow();

    const Place place = FindSpawnPosition();
    // The answer may come after this method has returned, so the place and the callback are copied
    // into the lambda. The play area stays that of the drawn cell, even if the location found has
    // other coordinates.
    vuskRoutingService->GetLocationAsync(
        place.coords, [this, place, isTutorialHotspot, callback](const VuskLocation& location) {
            InvokeSafe(callback, Create(location, place.playArea, isTutorialHotspot));
        });
}

// Draws up to 15 random points on discovered play area cells and takes the first with enough
// clearance. Without such cells the loop never runs and the result is a default Place with play
// area 0.
HotspotsController::Place HotspotsController::FindSpawnPosition() const {
    const GridController::Cells cells = gridController->FindDiscoveredPlayAreaCells();
    Place fallback;
    for (int index = 0; index < MaxPositionTries && !cells.empty(); ++index) {
        const auto cell = GetRandom(cells);
        const Place place{GridController::GetRandomCoords(*cell, CellInset), cell->PlayArea()};
        if (MeetsSpawnConditions(place.coords)) return place;
        // The first draw is kept, so 15 failures still give a point on a discovered cell. It is no
        // guarantee of a hotspot, since Create has the last word on clearance.
        if (index == 0) fallback = place;
    }
    Log::Error("Failed to find valid spawn point");
    return fallback;
}

bool HotspotsController::MeetsSpawnConditions(Vector2d coords) const {
    const auto isClearOf = [coords](const auto& records) {
        return AbstractOpSpawnController::IsFarEnough(records, coords, ClearanceMeters);
    };
    const SaveGame& saveGame = *gameController->GetSaveGame();
    return isClearOf(saveGame.hotspots) && isClearOf(saveGame.buildings) &&
           isClearOf(saveGame.operations);
}

std::shared_ptr<PlayerHotspot> HotspotsController::Create(const VuskLocation& location,
                                                          int playArea, bool isTutorialHotspot) {
    // Clearance is tested again on the location to be stored, because it may differ from the point
    // asked for and because records may have been added in the meantime.
    if (!MeetsSpawnConditions(location.coords)) return nullptr;

    Rows all;
    for (const HotspotsData& row : gameConfig->hotspots) all.push_back(&row);
    const HotspotsData* row =
        GetRandom(isTutorialHotspot ? FindTutorialRows(all) : FindPlayableRows(all));
    if (!row) return nullptr;

    auto hotspot = std::make_shared<PlayerHotspot>();
    // The record owns a copy of the row, so it does not depend on the lifetime of the config
    // table.
    hotspot->data = std::make_shared<HotspotsData>(*row);
    hotspot->coords = location.coords;
    hotspot->streetName = location.streetName;
    hotspot->playArea = playArea;
    spawnController->Create(hotspot);
    audioController->Play(Clips::NewHotspot);
    return hotspot;
}

HotspotsController::Rows HotspotsController::FindTutorialRows(const Rows& all) const {
    for (const HotspotsData* row : all)
        if (row->title == TutorialHotspotTitle) return {row};
    Log::Error("Failed to find tutorial hotspot. Spawning random hotspot.");
    return all;
}

HotspotsController::Rows HotspotsController::FindPlayableRows(const Rows& all) const {
    Rows rows = all;
    // The filter is applied once per play area to the same list, so a row survives only if each
    // area has at least one possible operation for it. One area without any is enough to drop the
    // row.
    for (const int playArea : playAreasController->PlayAreas())
        std::erase_if(rows, [&](const HotspotsData* row) {
            return operationsController->FindPossibleOperations(row, playArea).empty();
        });
    // The kind finished last is left out to avoid a direct repeat. If it was the only row left,
    // the list is now empty and the fallback below can return it after all.
    std::erase_if(rows, [this](const HotspotsData* row) {
        return row->id == gameController->GetSaveGame()->lastHotspotId;
    });
    if (!rows.empty()) return rows;
    Log::Warning(
        "No hotspots left after applying all filters. Falling back to full list of potential "
        "hotspots.");
    return all;
}

std::shared_ptr<PlayerHotspot> HotspotsController::FindHotspotForNextOp() const {
    const auto& saveGame = gameController->GetSaveGame();
    if (!saveGame) return nullptr;

    // A hotspot without open operations has no key, so it is chosen only when none has one.
    const auto countOpenOps = [&](const auto& hotspot) -> std::optional<double> {
        const auto count = std::ranges::count_if(saveGame->operations, [&](const auto& op) {
            return op->hotspotGuid == hotspot->guid && op->state != PlayerOperationState::Finished;
        });
        if (count == 0) return std::nullopt;
        return count;
    };
    // With open counts of 4, 2 and 0 the hotspot with 2 is chosen, as the 0 counts as no key.
    // GetRandom decides between equals.
    return GetRandom(CommonExtensions::MinBy(saveGame->hotspots, countOpenOps));
}

void HotspotsController::FinishHotspot(const std::shared_ptr<PlayerHotspot>& hotspot) {
    if (hotspot->isFinished) return;
    if (hotspot->data) gameController->GetSaveGame()->lastHotspotId = hotspot->data->id;
    achievementController->Increment(AchievementTask::ResolveXHotspots, 1);
    // The flag is set before the popup and the event, so a listener that calls back in here
    // returns at the first line.
    hotspot->isFinished = true;
    if (auto* popup = popupHelper->ShowHotspotCompleted()) popup->SetPlayerHotspot(hotspot);
    OnHotspotSolved();
}

void HotspotsController::DestroyHotspot(SceneHotspot* sceneHotspot, bool resetHotspotSpawnTimer) {
    SaveGame& saveGame = *gameController->GetSaveGame();
    if (sceneHotspot && !sceneHotspot->IsDestroyPending()) {
        // Marking the object first makes a nested call for the same hotspot skip this block. The
        // record outlives the erase below because the scene object holds a shared pointer to it.
        sceneHotspot->Destroy();
        OnDestroyHotspot(sceneHotspot->playerHotspot);
        std::erase(saveGame.hotspots, sceneHotspot->playerHotspot);
    }
    if (!resetHotspotSpawnTimer) return;
    Log::Warning("Resetting hotspot spawn timer due to invalid spawn position");
    // Setting the last spawn a whole interval back makes the day test in Tick pass: with 3 days,
    // the difference is 3 at once. This happens even if the object was null or already marked.
    saveGame.timeLastHotspot = VuskDateTime::UtcNow().AddDays(-HotspotIntervalDays());
}

void HotspotsController::RemoveHotspotsOffGrid(int playArea) {
    // The loop runs over a copy, as destroying a hotspot may change the scene list.
    for (SceneHotspot* sceneHotspot : std::vector(sceneObjects->AllSceneHotspots())) {
        const PlayerHotspot& hotspot = *sceneHotspot->playerHotspot;
        if (hotspot.playArea != playArea || gridController->IsOnDiscoveredCell(hotspot.coords))
            continue;
        // Operations are detached before the hotspot goes, so none keeps the guid of a removed
        // record. The operations themselves stay in the save game.
        for (const auto& op : gameController->GetSaveGame()->operations) {
            if (op->hotspotGuid != hotspot.guid) continue;
            op->hotspotGuid = "";
            Log::Info("Unassigning op from hotspot. Op: {}", op->ToString());
        }
        DestroyHotspot(sceneHotspot, false);
    }
}

void HotspotsController::DebugFinishHotspot() {
    const auto& saveGame = gameController->GetSaveGame();
    if (saveGame && !saveGame->hotspots.empty()) FinishHotspot(saveGame->hotspots.front());
}

void HotspotsController::DebugPrepareHotspotForCompletion() {
    const auto& saveGame = gameController->GetSaveGame();
    // With a maximum of 5 operations per hotspot the count becomes 4, one short of the limit.
    if (saveGame && !saveGame->hotspots.empty())
        saveGame->hotspots.front()->finishedOpsCount = operationsController->MaxOpsPerHotspot() - 1;
}

}  // namespace vusk
