/*
 * Connects saved records with each other by guid and with their map objects by guid or by address,
 * and answers questions that need several of them at once, such as whether a building can become a
 * unit's home. Saved records come from the hub's save game, map objects from `sceneObjects`, and
 * most single-result searches end in `FirstOrNull`. Members that use the save game unchecked, such
 * as `HasIdleUnit` and `FindPatrol`, need one to be loaded. `EvaluateDiverseBuildingsAndUnits` and
 * `DestroyPatrol` are here to change state; the others answer questions.
 */
#include "core/hub/HubLookups.h"

#include <set>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "map/location/ContinentHelper.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "progression/achievements/AchievementController.h"
#include "state/SaveGame.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/gifts/SceneGift.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/SceneOperation.h"
#include "world/patrols/ScenePatrol.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/PathsController.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

// Hands back a copy of the stored pointer: a list of shared pointers yields a result that shares
// ownership, a list of raw pointers one that owns nothing. With several matches the first in list
// order wins. Entries are dereferenced for the predicate, so the list must not hold null.
template <class Pointer, class Predicate>
Pointer FirstOrNull(const std::vector<Pointer>& list, Predicate matches) {
    const auto found =
        std::ranges::find_if(list, [&](const Pointer& entry) { return matches(*entry); });
    return found == list.end() ? nullptr : *found;
}

/// The map object whose `record` member is the very record that is wanted.
template <class Object, class Member, class Record>
Object* FindByRecord(const std::vector<Object*>& list, Member Object::*record,
                     const Record* wanted) {
    // Compares addresses, not contents, so a copy of a record finds nothing even if its guid is
    // the same.
    return FirstOrNull(list,
                       [&](const Object& object) { return (object.*record).get() == wanted; });
}

bool IsHomeOf(const PlayerBuilding& building, const PlayerUnit& unit) {
    return unit.playerBuildingGuid == building.guid;
}

bool IsIdleAt(const PlayerBuilding& building, const PlayerUnit& unit) {
    // The state tells that the unit idles at some building; the guid tells at which one.
    return unit.state == PlayerUnitState::IdleAtBuilding && IsHomeOf(building, unit);
}

}  // namespace

HighscoreRegion HubLookups::FindPlayerRegion() const {
    // The test region wins over the home base, so the save game is not asked at all.
    if (gameConfig->useTestRegion) return HighscoreRegion::TestArea;
    return ContinentHelper::FindFromTwoLetterCode(HomeBaseCode());
}

std::string HubLookups::HomeBaseCode() const {
    const auto& saveGame = hub->GetSaveGame();
    // A missing save game and a code that was never set both end up as empty text, which
    // `IsInHomeBaseCountry` takes as unknown.
    return saveGame ? saveGame->homeBaseTwoLetterCode.value_or("") : "";
}

bool HubLookups::IsInHomeBaseCountry(const std::string& twoLetterCode) const {
    const std::string homeBaseCode = HomeBaseCode();
    // Case does not matter, so "de" matches "DE". The empty checks come first and let an unknown
    // country pass as home.
    return twoLetterCode.empty() || homeBaseCode.empty() ||
           Text::EqualsIgnoreCase(twoLetterCode, homeBaseCode);
}

int HubLookups::GetCityCount() const {
    // Must come before the loop, which uses the save game without a check of its own.
    if (!hub->IsPlaySessionValid()) return 0;
    // The set counts each name once: three buildings in two cities give 2. Names must be spelled
    // identically to count as one city, and blank ones are left out.
    std::set<std::string> cities;
    for (const auto& building : hub->GetSaveGame()->buildings)
        if (!Text::IsBlank(building->fullCityName.value_or("")))
            cities.insert(*building->fullCityName);
    return static_cast<int>(cities.size());
}

void HubLookups::EvaluateDiverseBuildingsAndUnits() const {
    // Collects names rather than units, so five units of the same name fill one entry and their
    // fleet is not mixed. Units without data are skipped.
    std::map<BuildingType, std::set<std::string>> unitNames;
    for (const auto& unit : hub->GetSaveGame()->units)
        if (const UnitsData* data = unit->GetData())
            unitNames[data->buildingtype].insert(data->unitname);
    const auto mixedFleets =
        std::ranges::count_if(unitNames, [](const auto& fleet) { return fleet.second.size() > 1; });

    constexpr auto Task = AchievementTask::XDifferentBuildingsYDifferentUnits;
    // Each call adds at most one step. With a stat of 1 and three mixed fleets, this call adds the
    // second step and a later one the third. A fleet that stops being mixed takes nothing away.
    if (achievementController->GetStatValue(Task) < mixedFleets)
        achievementController->Increment(Task, 1);
}

SceneUnit* HubLookups::FindIdleUnit(const PlayerBuilding* building,
                                    const std::string& unitName) const {
    if (!building || unitName.empty()) return nullptr;
    return FirstOrNull(sceneObjects->AllSceneUnits(), [&](const SceneUnit& sceneUnit) {
        const PlayerUnit& unit = *sceneUnit.playerUnit;
        // The order matters: `GetData()` is tested for null before the name is read from it.
        return IsIdleAt(*building, unit) && unit.IsBuilt() && unit.GetData() &&
               unit.GetData()->unitname == unitName;
    });
}

std::vector<SceneUnit*> HubLookups::FindAssignedUnits(const PlayerBuilding* playerBuilding) const {
    std::vector<SceneUnit*> assigned;
    // Takes units in whatever state they are, unlike `FindIdleUnit`. A null building leaves the
    // list empty.
    for (SceneUnit* sceneUnit : sceneObjects->AllSceneUnits())
        if (playerBuilding && IsHomeOf(*playerBuilding, *sceneUnit->playerUnit))
            assigned.push_back(sceneUnit);
    return assigned;
}

bool HubLookups::HasIdleUnit(const PlayerBuilding& playerBuilding) const {
    // Asks the saved units, not the map, and does not test whether they are built. It can
    // therefore answer true where `FindIdleUnit` finds nothing.
    return std::ranges::any_of(hub->GetSaveGame()->units,
                               [&](const auto& unit) { return IsIdleAt(playerBuilding, *unit); });
}

const UnitsData* HubLookups::FindUnitData(const UnplacedPurchase* purchase) const {
    return purchase ? gameConfig->FindUnitData(purchase->itemId) : nullptr;
}

bool HubLookups::CanSetBase(const PlayerBuilding& playerBuilding, const UnitsData& unitsData,
                            const PlayerUnit* playerUnit) const {
    // Has to come first: a unit may keep the home it already has even when that building is full.
    if (playerUnit && IsHomeOf(playerBuilding, *playerUnit)) return true;
    return playerBuilding.buildingType == unitsData.buildingtype &&
           !buildingUpgradeTools->FindIsBuildingFull(playerBuilding) &&
           !buildingTools->IsNewBuildingInProgress(playerBuilding);
}

bool HubLookups::CanSetBase(const PlayerBuilding* playerBuilding,
                            const UnplacedPurchase* purchase) const {
    const auto refuse = [](std::string_view reason) {
        Log::Error("{}", reason);
        return false;
    };
    if (!playerBuilding) return refuse("playerBuilding == null. Cannot set unknown base for unit.");
    if (!purchase) return refuse("purchase == null. Cannot set base for unknown unit.");
    if (purchase->itemCategory != ShopItemCategory::Units)
        return refuse("purchase.itemCategory != Units. Cannot set base for non-unit.");
    // Another play area is refused without a log entry, unlike the three cases above.
    if (!playAreasController->IsSamePlayArea(playerBuilding->playArea, purchase->playArea))
        return false;

    const UnitsData* unitsData = FindUnitData(purchase);
    // A purchase has no placed unit, so null skips the shortcut for a present home; building type,
    // free room and construction decide.
    return unitsData && CanSetBase(*playerBuilding, *unitsData, nullptr);
}

std::shared_ptr<PlayerPatrol> HubLookups::FindPatrol(const PlayerUnit& playerUnit) const {
    return FirstOrNull(hub->GetSaveGame()->patrols, [&](const PlayerPatrol& patrol) {
        return patrol.guid == playerUnit.patrolGuid;
    });
}

std::shared_ptr<PlayerUnit> HubLookups::FindPlayerUnit(const PlayerPatrol& playerPatrol) const {
    return FirstOrNull(hub->GetSaveGame()->units, [&](const PlayerUnit& unit) {
        return unit.patrolGuid == playerPatrol.guid;
    });
}

ScenePatrol* HubLookups::FindScenePatrol(const PlayerUnit& playerUnit) const {
    return FirstOrNull(sceneObjects->AllScenePatrols(), [&](const ScenePatrol& patrol) {
        return patrol.playerPatrol->guid == playerUnit.patrolGuid;
    });
}

void HubLookups::DestroyPatrol(PlayerUnit& playerUnit) const {
    // The map object is found through the unit's patrol guid, so this has to happen before the
    // guid is reset.
    if (ScenePatrol* scenePatrol = FindScenePatrol(playerUnit))
        sceneObjects->RemoveFromScene(*scenePatrol);
    playerUnit.ResetPatrolGuid();
    pathsController->Set(&playerUnit, PathType::Patrol, {});
}

SceneHotspot* HubLookups::FindSceneHotspot(const PlayerHotspot* playerHotspot) const {
    return FindByRecord(sceneObjects->AllSceneHotspots(), &SceneHotspot::playerHotspot,
                        playerHotspot);
}

SceneOperation* HubLookups::FindSceneOperation(const PlayerOperation* playerOperation) const {
    return FindByRecord(sceneObjects->AllSceneOperations(), &SceneOperation::playerOperation,
                        playerOperation);
}

SceneRoamer* HubLookups::FindSceneRoamer(const PlayerRoamer* playerRoamer) const {
    return FindByRecord(sceneObjects->AllSceneRoamers(), &SceneRoamer::playerRoamer, playerRoamer);
}

SceneGift* HubLookups::FindSceneGift(const PlayerGift* playerGift) const {
    return FindByRecord(sceneObjects->AllSceneGifts(), &SceneGift::playerGift, playerGift);
}

}  // namespace vusk
