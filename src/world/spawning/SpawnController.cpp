/*
 * Puts new records into the current save game and announces them to the listeners that build the
 * map objects. A Create for a saved record first settles the GUID where it assigns one, then
 * stores the record, and raises the event last, so listeners find it complete and already saved.
 * The save game arrives through OnSaveGameLoaded and must be there before such a record is
 * created.
 */
#include "world/spawning/SpawnController.h"

#include "map/poi/POIController.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/buildings/BuildingTools.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

/// Takes the list by value, since a listener may add to it.
template <class Record>
void Announce(std::vector<std::shared_ptr<Record>> records,
              const SpawnController::SpawnEvent<Record>& event) {
    // A record that a listener creates meanwhile is announced by its own Create. It is not in this
    // copy, so it is not announced twice.
    for (const auto& record : records) event(record);
}

}  // namespace

void SpawnController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
}

void SpawnController::Create(std::shared_ptr<PlayerBuilding> playerBuilding,
                             const std::string& guid) {
    Log::Info("CreateBuilding. Guid: {}", guid);
    // Units name their home by this GUID, so a relocated building has to keep its old one.
    playerBuilding->guid = Text::IsBlank(guid) ? BuildingTools::NewGuid() : guid;
    saveGame->buildings.push_back(playerBuilding);
    OnBuildingSpawned(playerBuilding);
}

void SpawnController::Create(std::shared_ptr<PlayerUnit> playerUnit, const std::string& guid) {
    // Set before the event, since routes are looked up by the unit's GUID as soon as its map
    // object wakes.
    playerUnit->guid = Text::IsBlank(guid) ? UnitTools::NewGuid() : guid;
    saveGame->units.push_back(playerUnit);
    OnUnitSpawned(playerUnit);
}

void SpawnController::Create(std::shared_ptr<PlayerOperation> playerOperation,
                             const std::function<void(const std::string&)>& onBeforeSpawn) {
    playerOperation->guid = Random::NewGuid();
    saveGame->operations.push_back(playerOperation);
    // The operation is already stored here but not yet announced, so the caller can note the GUID
    // before any listener reacts.
    if (onBeforeSpawn) onBeforeSpawn(playerOperation->guid);
    OnOperationSpawned(playerOperation);
}

void SpawnController::Create(std::shared_ptr<PlayerHotspot> playerHotspot) {
    playerHotspot->guid = Random::NewGuid();
    saveGame->hotspots.push_back(playerHotspot);
    OnHotspotSpawned(playerHotspot);
}

void SpawnController::Create(std::shared_ptr<PlayerPOI> playerPOI) {
    OnPOISpawned(playerPOI);
}

void SpawnController::Create(std::shared_ptr<PlayerPatrol> playerPatrol) {
    playerPatrol->guid = Random::NewGuid();
    saveGame->patrols.push_back(playerPatrol);
    OnPatrolSpawned(playerPatrol);
}

void SpawnController::Create(std::shared_ptr<PlayerRoamer> playerRoamer) {
    // No GUID is assigned here: the roamer keeps what it came with, and so does a gift.
    saveGame->roamers.push_back(playerRoamer);
    OnRoamerSpawned(playerRoamer);
}

void SpawnController::CreateGift(std::shared_ptr<PlayerGift> playerGift) {
    saveGame->gifts.push_back(playerGift);
    OnGiftSpawned(playerGift);
}

void SpawnController::Create(SaveGame& loaded) {
    // Missing GUIDs are filled in for buildings and units alike before the first event, so no
    // listener meets a record without one.
    for (const auto& building : loaded.buildings)
        if (building->guid.empty()) building->guid = BuildingTools::NewGuid();
    for (const auto& unit : loaded.units)
        if (unit->guid.empty()) unit->guid = UnitTools::NewGuid();

    // Buildings go first, so their map objects are listed by the time the units are announced.
    Announce(loaded.buildings, OnBuildingSpawned);
    Announce(loaded.units, OnUnitSpawned);
    Announce(loaded.operations, OnOperationSpawned);
    Announce(loaded.hotspots, OnHotspotSpawned);
    Announce(poiController->VisiblePois(), OnPOISpawned);
    Announce(loaded.patrols, OnPatrolSpawned);
    Announce(loaded.roamers, OnRoamerSpawned);
    Announce(loaded.gifts, OnGiftSpawned);
    // Set last, so whoever waits for it does not spawn into the middle of the replay.
    isLoginSpawnsFinished = true;
}

}  // namespace vusk
