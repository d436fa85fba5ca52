/*
 * Reports the start and the finish of construction and upgrades to analytics, and keeps two lists
 * in the save game of what has started and not yet been reported as finished. The tracking methods
 * work out the old level and pass a step to the building or unit sender, which sends the event and
 * then updates its list. A finish arrives either through the game's event for the end of a wait or
 * through a timed look at the lists, and both paths end in the same senders. `ListenForUpgrades`
 * has to run before that timed look, as it sets the timers.
 */
#include "services/tracking/UpgradeTracking.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "screens/panels/building/GearId.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {
namespace {

using enum UpgradePhase;

/// In seconds of real time.
constexpr double FinishCheckInterval = 4;
// A longer id is taken for a GUID, so the id of a unit type's upgrade has to fit in five
// characters, as "123.1" does.
constexpr std::size_t LongestSlotId = 5;

/// A unit type in an area.
struct UnitSlot {
    std::string dataId;
    int playArea = 0;
};

// Tells the two kinds of tracking id apart by length alone. "12.1" gives data id "12" in area 1,
// and a missing or unreadable area gives 0. A GUID gives nullopt, on which the callers look for a
// single unit instead.
std::optional<UnitSlot> ParseSlot(const std::string& trackingId) {
    if (trackingId.size() > LongestSlotId) return std::nullopt;
    const auto pieces = Text::Split(trackingId, '.');
    return UnitSlot{pieces[0], pieces.size() > 1 ? Text::ParseInt(pieces[1]).value_or(0) : 0};
}

// Caps the time since the start at the planned duration, because a finish may be noticed long
// after it happened. With a duration of 60 seconds, a finish noticed after 300 gives 60, and a
// wait cut short after 20 gives 20.
float GetBuildTime(const IPurchaseTime* time) {
    if (!time) return 0;
    return static_cast<float>(
        std::min(time->PurchaseDuration(),
                 (VuskDateTime::UtcNow() - time->PurchaseTimeStartUtc()).TotalSeconds()));
}

void Forget(std::vector<GearUpgrade>& started, const std::string& trackingId) {
    std::erase_if(started,
                  [&](const GearUpgrade& entry) { return entry.trackingId == trackingId; });
}

// Both phases of one upgrade should carry the same pair of levels, so callers pass the level
// before the upgrade even when it has finished.
EventData Describe(EventData properties, const auto& step) {
    properties["old_level"] = step.oldLevel;
    properties["new_level"] = step.oldLevel + 1;
    properties["action"] = step.phase == UpgradeStarted    ? "started"
                           : step.phase == UpgradeFinished ? "finished"
                                                           : "invalid";
    properties["build_time_elapsed"] = step.buildTimeElapsed;
    return properties;
}

// Keeps one entry per id: a repeated start adds nothing here, though its event has already gone
// out. The entry's second value tells a start from level 0, that is, something new, from an
// upgrade.
void Note(std::vector<GearUpgrade>& started, const auto& step) {
    if (step.phase == UpgradeFinished) return Forget(started, step.trackingId);
    if (std::ranges::count(started, step.trackingId, &GearUpgrade::trackingId) == 0)
        started.push_back({step.trackingId, step.oldLevel == 0});
}

}  // namespace

// `ParseSlot` reads this form back, so the two have to change together. Null data gives an empty
// id.
std::string UpgradeTracking::GenerateTrackingId(const UnitsData* unitsData, int playArea) {
    if (unitsData) return fmt::format("{}.{}", unitsData->id, playArea);
    Log::Error("unitsData == null. Cannot create tracking id for unit.");
    return {};
}

void UpgradeTracking::ListenForUpgrades() {
    gameController->OnFinishWaitTime.Subscribe(this, &UpgradeTracking::OnFinishWaitTime);
    // Only entries under the unit's own GUID go. The upgrade of its type in an area is noted under
    // another id and outlives the unit.
    unitTools->OnAfterUnitRemoved.Subscribe(this, [this](const auto& unit) {
        Forget(gameController->GetSaveGame()->startedUnitUpgrades, unit->guid);
    });
    buildingTools->OnAfterBuildingRemoved.Subscribe(this, [this](const auto& building) {
        Forget(gameController->GetSaveGame()->startedBuildingUpgrades, building->guid);
    });
    // The two checks take turns.
    timeCheckFinishedBuildings = Time::Real() + FinishCheckInterval;
    // Starting at second 10, buildings are due after 14 and units after 16, then each about every
    // 4 seconds, so the two seldom fall in one frame.
    timeCheckFinishedUnits = timeCheckFinishedBuildings + FinishCheckInterval / 2;
}

// Events

void UpgradeTracking::TrackBuildingUpgrade(const PlayerBuilding& playerBuilding, UpgradePhase phase,
                                           float buildTimeElapsed) {
    const auto& saveGame = gameController->GetSaveGame();
    // The save game counts finished upgrades from 0, while events count a built building as level
    // 1. With 2 upgrades done, a start reports 3 to 4. At the finish the save game already says 3,
    // so one is taken off and the event again reports 3 to 4. A finish must therefore be reported
    // after the save game counts it.
    const int level = (saveGame ? saveGame->GetBuildingLevel(playerBuilding) : 0) + 1;
    SendBuildingStep(playerBuilding.buildingType,
                     {playerBuilding.guid, phase == UpgradeStarted ? level : level - 1, phase,
                      buildTimeElapsed});
}

void UpgradeTracking::TrackNewBuildingStarted(BuildingType buildingType, const std::string& guid) {
    SendBuildingStep(buildingType, {guid, 0, UpgradeStarted, 0});
}

void UpgradeTracking::SendBuildingStep(BuildingType buildingType, const Step& step) {
    tracking->TrackEvent("UpgradeBuilding",
                         Describe({{"BuildingType", EnumName(buildingType)}}, step));
    // The event goes out even without a save game; only the note is left out.
    if (const auto& saveGame = gameController->GetSaveGame())
        Note(saveGame->startedBuildingUpgrades, step);
}

void UpgradeTracking::TrackUnitUpgrade(const UnitsData& unitsData, const std::string& trackingId,
                                       UpgradePhase phase, float buildTimeElapsed) {
    const auto slot = ParseSlot(trackingId);
    // A slot id names its area itself; for a GUID the area has to be found through the unit. The
    // levels then follow the same scheme as for buildings.
    const int level = unitUpgradeTools->GetUnitLevel(
        unitsData, slot ? slot->playArea : unitTools->FindPlayAreaByGuid(trackingId));
    SendUnitStep(unitsData.unitname, {trackingId, phase == UpgradeStarted ? level + 1 : level,
                                      phase, buildTimeElapsed});
}

void UpgradeTracking::TrackNewUnit(const std::string& unitName, const std::string& guid,
                                   UpgradePhase phase, float buildTimeElapsed) {
    SendUnitStep(unitName, {guid, 0, phase, buildTimeElapsed});
}

void UpgradeTracking::SendUnitStep(const std::string& unitName, const Step& step) {
    tracking->TrackEvent("UpgradeUnit", Describe({{"Unitname", unitName}}, step));
    if (const auto& saveGame = gameController->GetSaveGame())
        Note(saveGame->startedUnitUpgrades, step);
    Log::Info("TrackUnitUpgrade: {}", step.trackingId);
}

// Noticing the finish

void UpgradeTracking::CheckFinishedUpgrades() {
    const auto& saveGame = gameController->GetSaveGame();
    // The next time is set from now rather than from the missed time, so a long pause leads to one
    // check and not a burst. Without a save game this is not called, and the timer stays due.
    const auto isDue = [](double& time) {
        if (Time::Real() <= time) return false;
        time = Time::Real() + FinishCheckInterval;
        return true;
    };
    if (saveGame && isDue(timeCheckFinishedBuildings)) CheckFinishedBuildings(*saveGame);
    if (saveGame && isDue(timeCheckFinishedUnits)) CheckFinishedUnits(*saveGame);
}

void UpgradeTracking::CheckFinishedBuildings(SaveGame& saveGame) {
    Forget(saveGame.startedBuildingUpgrades, "");
    // Loops over a copy, because reporting a finish erases the entry from the list itself.
    for (const GearUpgrade& entry : std::vector(saveGame.startedBuildingUpgrades)) {
        const auto building = buildingTools->FindPlayerBuilding(entry.trackingId);
        // The entry may stand for the first construction or for an upgrade, so both must be over.
        // A building that is not found keeps its entry.
        if (building && building->IsBuilt() &&
            !buildingUpgradeTools->IsUpgradeInProgress(building.get()))
            TrackBuildingFinished(*building);
    }
}

void UpgradeTracking::CheckFinishedUnits(SaveGame& saveGame) {
    Forget(saveGame.startedUnitUpgrades, "");
    for (const GearUpgrade& entry : std::vector(saveGame.startedUnitUpgrades)) {
        if (const auto slot = ParseSlot(entry.trackingId)) {
            const UnitsData* unitsData = gameConfig->FindUnitDataById(slot->dataId);
            // The id names a type in an area, so the upgrade table decides here, not the state of
            // any one unit.
            if (unitsData && !unitUpgradeTools->IsUnitUpgradeInProgress(unitsData, slot->playArea))
                TrackUnitFinished(entry.trackingId);
        } else if (const auto unit = unitTools->FindByGuid(entry.trackingId);
                   unit && unit->IsBuilt()) {
            TrackUnitFinished(entry.trackingId);
        }
    }
}

void UpgradeTracking::TrackBuildingFinished(const PlayerBuilding& playerBuilding) {
    const SaveGame& saveGame = *gameController->GetSaveGame();
    // A level above 0 means that an upgrade has finished, and its record holds the times. At level
    // 0 it was the construction that finished, so the building's own purchase time counts; asking
    // for a record then could log a needless warning.
    const auto upgrade = saveGame.GetBuildingLevel(playerBuilding) > 0
                             ? saveGame.GetBuildingUpgradeData(playerBuilding)
                             : nullptr;
    TrackBuildingUpgrade(playerBuilding, UpgradeFinished,
                         upgrade ? GetBuildTime(upgrade.get()) : GetBuildTime(&playerBuilding));
}

void UpgradeTracking::TrackUnitFinished(const std::string& trackingId) {
    if (const auto slot = ParseSlot(trackingId)) {
        // A finished upgrade no longer runs, but its record stays in the area's table.
        if (const UnitsData* unitsData = gameConfig->FindUnitDataById(slot->dataId))
            TrackUnitUpgrade(
                *unitsData, trackingId, UpgradeFinished,
                GetBuildTime(gameController->GetSaveGame()
                                 ->GetUnitUpgradeData(unitsData->unitname, slot->playArea)
                                 .get()));
    } else if (const auto unit = unitTools->FindByGuid(trackingId); unit && unit->GetData()) {
        TrackUnitUpgrade(*unit->GetData(), trackingId, UpgradeFinished, GetBuildTime(unit.get()));
    }
}

// Reporting the finish also removes the id from the list, so the next timed check does not report
// it again.
void UpgradeTracking::OnFinishWaitTime(SkipBuildReason skipReason, const GearId& gearId) {
    if (gearId.uniqueId.empty()) return Log::Error("gearId.uniqueId == null/empty");
    if (gearId.IsUnit()) TrackUnitFinished(gearId.uniqueId);
    else if (const auto building = buildingTools->FindPlayerBuilding(gearId.uniqueId))
        TrackBuildingFinished(*building);

    // A separate event, sent in addition to the finish and even when no building was found for the
    // id.
    if (skipReason == SkipBuildReason::RewardedAd)
        tracking->TrackEvent("SkipBuildTimeWithAd", {{"item_id", gearId.itemId}});
}

}  // namespace vusk
