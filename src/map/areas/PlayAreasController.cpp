/*
 * Resolves area ids against the save game that `OnSaveGameLoaded` delivers; `Initialize` has to
 * run first, and several methods use that save game without a check. `PlayAreas` gathers the raw
 * ids, `IsSamePlayArea` joins those the grid has merged, and the group, index, paging and name
 * queries build on these two. `GetSanitizedPlayArea` gives the lowest id of a group, while the
 * lists of groups keep the first id met, so the two may differ for one group. New records come
 * from `AddNewArea`, called from outside or a frame after a building spawns in a group without
 * one.
 */
#include "map/areas/PlayAreasController.h"

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "map/grid/GridController.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Localization.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "state/saving/ISaveGameManager.h"
#include "world/buildings/BuildingTools.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

/// Shows an area of `SmallAreaWidth` cells; one of twice that width is shown a level further out.
constexpr float SmallAreaZoom = 15.95F;
constexpr float SmallAreaWidth = 5;

void AddOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

/// 0 when it is absent.
int IndexIn(const std::vector<int>& ids, int id) {
    // An absent id looks like the first one to the caller, so paging from an unknown area starts
    // at the first group.
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

}  // namespace

void PlayAreasController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this,
                                                [this](const auto& loaded) { saveGame = loaded; });
    spawnController->OnBuildingSpawned.Subscribe(this, &PlayAreasController::OnBuildingSpawned);
}

void PlayAreasController::OnBuildingSpawned(const std::shared_ptr<PlayerBuilding>& playerBuilding) {
    if (!saveGame)
        return Log::Error("saveGame == null. Cannot check if new play area needs to be created.");
    if (!playerBuilding) {
        return Log::Error(
            "playerBuilding == null. Cannot check if new play area needs to be created.");
    }
    // By the next frame the grid knows which areas the building has merged.
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, [this, playerBuilding] {
        // A record is added only for a group that has none: a building of area 3 that has merged
        // with the recorded area 1 adds nothing.
        const int area = GetSanitizedPlayArea(playerBuilding->playArea);
        if (!FindRecordedCoords(area)) AddNewArea(area, playerBuilding->coords);
    });
}

std::optional<Vector2d> PlayAreasController::FindRecordedCoords(int playArea) const {
    for (const auto& area : saveGame->areas)
        if (IsSamePlayArea(area->playArea, playArea)) return area->coords;
    return std::nullopt;
}

// Areas and groups

std::vector<int> PlayAreasController::PlayAreas() const {
    std::vector<int> ids;
    if (!saveGame) return ids;
    // Buildings come before records, and `MergedPlayAreas` keeps the first id of a group, so this
    // order decides which id stands for it.
    for (const auto& building : saveGame->buildings) AddOnce(ids, building->playArea);
    for (const auto& area : saveGame->areas) AddOnce(ids, area->playArea);
    return ids;
}

int PlayAreasController::PlayAreaCount() const {
    // Before the first building the count is 1, whatever area records exist.
    return saveGame && saveGame->HasBuilding() ? static_cast<int>(PlayAreas().size()) : 1;
}

std::vector<int> PlayAreasController::MergedPlayAreas() const {
    std::vector<int> groups;
    for (const int id : PlayAreas()) {
        // Each id is compared with those kept so far. Of the ids 4, 2, 0, where 4 and 0 are
        // merged, 4 and 2 are kept and 0 is dropped.
        if (std::ranges::none_of(groups, [&](int group) { return IsSamePlayArea(group, id); }))
            groups.push_back(id);
    }
    return groups;
}

std::vector<int> PlayAreasController::MergedPlayAreasSorted() const {
    std::vector<int> groups = MergedPlayAreas();
    std::ranges::sort(groups);
    return groups;
}

int PlayAreasController::MergedPlayAreasCount() const {
    return std::max(1, static_cast<int>(MergedPlayAreas().size()));
}

bool PlayAreasController::HasMaxAreaCount() const {
    // Merged areas count as one, so joining two of them makes room for another.
    return MergedPlayAreasCount() >= gameConfig->MaxPlayAreas();
}

bool PlayAreasController::IsSamePlayArea(int playArea1, int playArea2) const {
    // Equal ids match without asking the grid, so an area that has no cells yet still matches
    // itself.
    return playArea1 == playArea2 || gridController->AreMergedAreas(playArea1, playArea2);
}

bool PlayAreasController::IsSamePlayArea(const std::shared_ptr<PlayerUnit>& unit,
                                         int playArea) const {
    // A null unit, or one whose home is not found, lies in no area.
    const auto home = unit ? buildingTools->FindPlayerBuilding(*unit) : nullptr;
    return home && IsSamePlayArea(home->playArea, playArea);
}

bool PlayAreasController::IsSamePlayArea(const std::shared_ptr<PlayerUnit>& unit,
                                         const std::shared_ptr<PlayerBuilding>& building) const {
    return building && IsSamePlayArea(unit, building->playArea);
}

int PlayAreasController::GetSanitizedPlayArea(int playArea) const {
    std::vector<int> ids = PlayAreas();
    if (ids.empty()) return 0;
    // Once sorted, the first match is the lowest of its group. With ids 1, 2, 3, where 2 and 3 are
    // merged, 3 gives 2 and an unknown 7 gives 1.
    std::ranges::sort(ids);
    const auto same =
        std::ranges::find_if(ids, [&](int id) { return IsSamePlayArea(id, playArea); });
    return same == ids.end() ? ids.front() : *same;
}

std::vector<int> PlayAreasController::FindInventoryPlayAreas() const {
    std::vector<int> ids;
    // Sanitising before adding folds the ids of a merged group into one entry, whichever of the
    // three lists they come from.
    const auto addAreasOf = [&](const auto& records) {
        for (const auto& record : records) AddOnce(ids, GetSanitizedPlayArea(record->playArea));
    };
    addAreasOf(saveGame->buildings);
    addAreasOf(saveGame->unplacedPurchases);
    addAreasOf(saveGame->areas);
    return ids;
}

int PlayAreasController::GetAreaIndexBase0(int playArea) const {
    std::vector<int> groups = MergedPlayAreas();
    // The id kept for a group need not be its lowest, so both sides are brought to the lowest
    // before the search. Groups 4 and 2, where 4 is merged with 0, become 0 and 2: area 4 has
    // index 0 and area 2 index 1.
    for (int& id : groups) id = GetSanitizedPlayArea(id);
    std::ranges::sort(groups);
    return IndexIn(groups, GetSanitizedPlayArea(playArea));
}

// Selection and paging

void PlayAreasController::SetCurrentSelectedPlayArea(int value) {
    // Both fields are set before the event, so a listener already reads the new selection.
    // `NoArea` clears the selection but leaves the last valid one as it was.
    currentSelectedPlayArea = value;
    if (value != NoArea) lastValidSelectedPlayArea = value;
    OnPlayAreaChanged(value);
}

int PlayAreasController::GetNextArea(int selectedPlayArea, int step) const {
    const std::vector<int> groups = MergedPlayAreasSorted();
    if (groups.empty()) return 0;
    // The remainder keeps its sign, so a step of -1 from the first of several groups gives -1 and
    // wraps to the last. With groups 0, 2, 5 a step of 1 from 5 gives 3 % 3 = 0, the first group.
    const int index = (IndexIn(groups, selectedPlayArea) + step) % static_cast<int>(groups.size());
    return index < 0 ? groups.back() : groups[index];
}

int PlayAreasController::GetFirstArea() const {
    const std::vector<int> groups = MergedPlayAreasSorted();
    return groups.empty() ? 0 : groups.front();
}

int PlayAreasController::GetLastArea() const {
    const std::vector<int> groups = MergedPlayAreasSorted();
    return groups.empty() ? 0 : groups.back();
}

int PlayAreasController::FindNextSequentialPlayArea(int previousPlayArea) const {
    // Without this test `GetNextArea` would take an unknown id for the first group and answer the
    // second. The binary search relies on the sorted list.
    if (std::ranges::binary_search(MergedPlayAreasSorted(), previousPlayArea))
        return GetNextArea(previousPlayArea, 1);

    const int first = GetFirstArea();
    Log::Warning(
        "Find to find previousPlayArea ({}) in playAreas. Returning playArea with lowest id. "
        "newPlayArea: {}",
        previousPlayArea, first);
    return first;
}

// Names

std::string PlayAreasController::GetAreaDisplayName(int area) const {
    const std::vector<int> groups = MergedPlayAreasSorted();
    if (groups.empty()) return {};
    // An exact id wins, then the group with which the area has merged, then the first group.
    auto group = std::ranges::find(groups, area);
    if (group == groups.end())
        group = std::ranges::find_if(groups, [&](int id) { return IsSamePlayArea(id, area); });
    if (group == groups.end()) group = groups.begin();

    const std::string name = GetAreaName(*group);
    // Only groups that sort before this one are counted, so the first of a name keeps it bare and
    // the next one gets a 2.
    const auto earlier =
        std::count_if(groups.begin(), group, [&](int id) { return GetAreaName(id) == name; });
    return earlier == 0 ? name : fmt::format("{} {}", name, earlier + 1);
}

std::string PlayAreasController::GetAreaName(int playArea) const {
    // Without an entry the name comes from the buildings; a blank entry goes straight to the
    // numbered generic name.
    if (!saveGame->areaNames.contains(playArea)) return GetInitialName(playArea);
    const std::string name = saveGame->areaNames.ValueOr(playArea);
    return Text::IsBlank(name) ? GetGenericAreaName(playArea) : name;
}

std::string PlayAreasController::GetInitialName(int playArea) const {
    const std::string name = FindFallbackAreaName(playArea);
    return Text::IsBlank(name) ? GetGenericAreaName(playArea) : name;
}

std::string PlayAreasController::FindFallbackAreaName(int playArea) const {
    // The first building with a city name decides; an absent name and an empty one are both passed
    // over.
    for (const auto& building : buildingTools->FindBuildings(playArea))
        if (!building->fullCityName.value_or("").empty()) return *building->fullCityName;
    return {};
}

std::string PlayAreasController::GetGenericAreaName(int playArea) const {
    // The number follows the group's present rank, counted from 1, so it can change when areas
    // merge or are added.
    const std::string number = std::to_string(GetAreaIndexBase0(playArea) + 1);
    return Localization::Translate("Manager/GenericAreaName", {{"AREA", number}});
}

void PlayAreasController::SetAreaName(int playArea, const std::optional<std::string>& areaName) {
    // Only a missing name is refused. A blank one is stored, and the generic name is then shown
    // for it.
    if (!areaName) return Log::Error("Cannot set null as area name");
    saveGame->areaNames[playArea] = *areaName;
    OnAreaNameChanged(playArea, *areaName);
}

// The map

void PlayAreasController::Focus(int playArea) const {
    Vector2d center;
    // The call also fills `center`, so it has to come before `Focus`.
    const float zoom = ComputeZoomTargetForPlayArea(playArea, center);
    map->Focus(center, true, true, zoom);
}

float PlayAreasController::ComputeZoomTargetForPlayArea(int playArea,
                                                        Vector2d& centerCoords) const {
    const CellsExtent extent = gridController->GetCellsExtent(playArea);
    // An area without cells has no extent to frame, so the view goes to its recorded place or,
    // failing that, to the start location.
    if (extent.width == 0) {
        centerCoords = FindRecordedCoords(playArea).value_or(saveGame->startLocation);
        return SmallAreaZoom;
    }

    centerCoords = extent.centerCoords;
    // Width 5 gives t = 0 and zoom 15.95, width 7 gives 0.4 and 15.55, width 10 gives 1 and 14.95.
    // The clamp holds narrower and wider areas at the two ends.
    const float t = (static_cast<float>(extent.width) - SmallAreaWidth) / SmallAreaWidth;
    const float zoomTarget = SmallAreaZoom - Math::Clamp01(t);
    Log::Info("zoomTarget: {}, cellsExtent: ({}, {}), t: {}, playArea: {}", zoomTarget,
              extent.width, extent.height, t, playArea);
    return zoomTarget;
}

// New areas

Costs PlayAreasController::GetNewPlayAreaCost() const {
    const int count = MergedPlayAreasCount();
    const auto& rows = gameConfig->playAreaCosts.dataArray;
    // The rows are keyed by the number of areas beyond the first: with 3 groups the row for 2
    // applies. Past the end of the table the last row goes on applying, and an empty table leaves
    // a default row.
    const auto found = std::ranges::find(rows, count - 1, &PlayAreaCostsData::playareacount);
    PlayAreaCostsData row;
    if (!rows.empty()) row = found == rows.end() ? rows.back() : *found;

    Costs costs = GameController::ToCosts(row.coins, row.ticketst1, row.ticketst2, row.ticketst3,
                                          row.ticketst4);
    costs.Add(buildingTools->FindCostsForFirstBuilding(count));
    return costs;
}

int PlayAreasController::AddNewArea(Vector2d coords) {
    const std::vector<int> ids = PlayAreas();
    // One above the highest id in use, so a new area cannot take over the buildings or record of
    // an existing one; the first area gets 0.
    return AddNewArea(ids.empty() ? 0 : std::ranges::max(ids) + 1, coords);
}

int PlayAreasController::AddNewArea(int playArea, Vector2d coords) {
    const auto area = std::make_shared<PlayerArea>(PlayerArea{playArea, coords});
    // The record is in the list before the event, so listeners that ask for the areas find it.
    saveGame->areas.push_back(area);
    Log::Info("New area created: {}", area->ToString());
    OnAreaAdded();
    return playArea;
}

// Placement

void PlayAreasController::RequestPlayAreaLocation(int count, bool isHomebaseRelocation,
                                                  LocationsCallback onSuccess,
                                                  std::function<void()> onError) {
    // The mode is set first because `SetAreaSpawnMode` raises an event whose listeners may ask
    // which kind of placement this is.
    areaRelocationMode = isHomebaseRelocation ? AreaRelocationMode::RelocateHomebase
                                              : AreaRelocationMode::PurchaseNewArea;
    SetAreaSpawnMode(true);
    gameController->GetMainView()->RequestPlayAreaLocation(
        count, isHomebaseRelocation,
        [this, onSuccess](const std::vector<VuskLocationWithFeatures>& locations) {
            // Spawn mode ends before the caller hears of the result, so a callback may start
            // another request without having its mode switched off afterwards.
            SetAreaSpawnMode(false);
            CommonExtensions::InvokeSafe(onSuccess, locations);
        },
        [this, onError] {
            SetAreaSpawnMode(false);
            CommonExtensions::InvokeSafe(onError);
        });
}

void PlayAreasController::SetAreaSpawnMode(bool value) {
    // The new value is stored before the event goes out, and setting the same value again is
    // silent. `PlaceAreasGridPreview` reads the mode back while handling this event.
    if (std::exchange(isAreaSpawnMode, value) != value) OnAreaSpawnModeChanged(value);
}

}  // namespace vusk
