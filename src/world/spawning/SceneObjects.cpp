/*
 * Turns the records announced by the spawn controller into map objects and keeps each in the list
 * of its kind until it is destroyed. Initialize wires everything: a spawn event leads to
 * InstantiateSceneObject, which hooks up clicks and destruction and then lists the object. Loading
 * a save game empties the lists, so the replay of its records has to come after that event. The
 * order of unit labels is checked on every fixed tick, that of building labels is renewed after a
 * building spawns.
 */
#include "world/spawning/SceneObjects.h"

#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "map/poi/ScenePOI.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/VuskSelection.h"
#include "ui/labels/LabelFactory.h"
#include "world/buildings/SceneBuilding.h"
#include "world/gifts/SceneGift.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/SceneOperation.h"
#include "world/patrols/ScenePatrol.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SpawnController.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

/// From south to north, and the highlighted after all others.
bool IsDrawnBefore(const SceneObject* a, const SceneObject* b) {
    // False sorts before true, so the highlight decides first and z only among equals: a plain
    // unit at z 5 comes before a highlighted one at z 1.
    return std::pair(a->IsHighlighted(), a->WorldPosition().z) <
           std::pair(b->IsHighlighted(), b->WorldPosition().z);
}

// Sorts its own copy, so the caller's list stays in spawn order.
template <class Object>
std::vector<Object*> SortLabelOrder(std::vector<Object*> list) {
    // Stable, so labels at the same z keep their relative order and do not swap places from one
    // sort to the next.
    std::ranges::stable_sort(list, IsDrawnBefore);
    // Each call puts a label behind all its siblings, so the last in the list ends up as the last
    // sibling.
    for (Object* sceneObject : list) sceneObject->SetLabelAsLastSibling();
    return list;
}

template <class Object, class Record>
void Remove(Object& sceneObject, std::vector<Object*>& list, const std::shared_ptr<Record>& record,
            std::vector<std::shared_ptr<Record>>& records) {
    // Unlisted before it is destroyed, so whoever reacts to the destruction no longer finds it
    // here. The erase in the OnDestroyed handler then has nothing left to do.
    std::erase(list, &sceneObject);
    sceneObject.Destroy();
    // Shared pointers compare by address: this takes out that very record, not one with an equal
    // GUID.
    std::erase(records, record);
}

template <class Object>
void Clear(std::vector<Object*>& list) {
    // The list is emptied before the first Destroy, because the OnDestroyed handler erases from
    // that same list and would upset a walk along it.
    for (Object* sceneObject : std::exchange(list, {})) sceneObject->Destroy();
}

}  // namespace

// The handlers keep a reference to `list`, so it must be one of the member lists, never a local
// one.
template <class Object, class Record>
Object& SceneObjects::InstantiateSceneObject(const std::shared_ptr<Record>& record,
                                             std::vector<Object*>& list) {
    Object& sceneObject = Spawn<Object>(record);
    sceneObject.OnClick.Subscribe(this,
                                  [this](SceneObject& clicked) { OnClickSceneObject(clicked); });
    sceneObject.OnDestroyed.Subscribe(this,
                                      [&list, &sceneObject] { std::erase(list, &sceneObject); });
    list.push_back(&sceneObject);
    return sceneObject;
}

void SceneObjects::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &SceneObjects::ClearScene);

    // The record type follows from the event, and the object type from the list that is paired
    // with it.
    const auto listInto = [this]<class Record>(SpawnController::SpawnEvent<Record>& event,
                                               auto& list) {
        event.Subscribe(this, [this, &list](const std::shared_ptr<Record>& record) {
            InstantiateSceneObject(record, list);
        });
    };
    listInto(spawnController->OnOperationSpawned, sceneOperations);
    listInto(spawnController->OnHotspotSpawned, sceneHotspots);
    listInto(spawnController->OnPOISpawned, scenePOIs);
    listInto(spawnController->OnPatrolSpawned, scenePatrols);
    listInto(spawnController->OnRoamerSpawned, sceneRoamers);
    listInto(spawnController->OnGiftSpawned, sceneGifts);

    // FixedTick watches only the units, so each new building has to ask for a sort itself.
    spawnController->OnBuildingSpawned.Subscribe(
        this, [this](const std::shared_ptr<PlayerBuilding>& record) {
            InstantiateSceneObject(record, sceneBuildings);
            CommonExtensions::InvokeDelayedByFrames(*coroutineRunner,
                                                    [this] { SortBuildingOrder(); });
        });
    spawnController->OnUnitSpawned.Subscribe(
        this, [this](const std::shared_ptr<PlayerUnit>& record) {
            SceneUnit& unit = InstantiateSceneObject(record, sceneUnits);
            unit.OnUnitBackAtBuilding.Subscribe(this, &SceneObjects::OnUnitBackAtBuilding);
            // Drops the pointer to the destroyed unit along with the whole cached order. If 2
            // units remain, the next tick compares 0 with 2 and sorts again.
            unit.OnDestroyed.Subscribe(this, [this] { sortedSceneUnits.clear(); });
            VuskSelection::Current().selectedUnit = &unit;
        });
}

void SceneObjects::FixedTick() {
    // A spawned unit shows in the size, a moved or highlighted one in the order: with cached z
    // values 3 and 5, a sort is due once the first unit drives past 5.
    if (sortedSceneUnits.size() != sceneUnits.size() ||
        !std::ranges::is_sorted(sortedSceneUnits, IsDrawnBefore))
        SortUnitsOrder();
}

void SceneObjects::SortBuildingOrder() {
    SortLabelOrder(sceneBuildings);
}

void SceneObjects::SortUnitsOrder() {
    sortedSceneUnits = SortLabelOrder(sceneUnits);
}

// Destroys the objects only. Unlike RemoveFromScene, it leaves the records in the save game alone.
void SceneObjects::ClearScene() {
    Clear(sceneUnits);
    Clear(sceneBuildings);
    Clear(sceneOperations);
    Clear(scenePOIs);
    Clear(sceneHotspots);
    Clear(scenePatrols);
    Clear(sceneRoamers);
    Clear(sceneGifts);
}

void SceneObjects::RemoveFromScene(SceneBuilding& sceneBuilding) {
    Remove(sceneBuilding, sceneBuildings, sceneBuilding.playerBuilding,
           saveGameManager->GetSaveGame()->buildings);
}

void SceneObjects::RemoveFromScene(SceneUnit& sceneUnit) {
    Remove(sceneUnit, sceneUnits, sceneUnit.playerUnit, saveGameManager->GetSaveGame()->units);
}

void SceneObjects::RemoveFromScene(ScenePatrol& scenePatrol) {
    Remove(scenePatrol, scenePatrols, scenePatrol.playerPatrol,
           saveGameManager->GetSaveGame()->patrols);
}

void SceneObjects::RemoveFromScene(SceneRoamer& sceneRoamer) {
    Remove(sceneRoamer, sceneRoamers, sceneRoamer.playerRoamer,
           saveGameManager->GetSaveGame()->roamers);
}

void SceneObjects::RemoveFromScene(SceneGift& sceneGift) {
    Remove(sceneGift, sceneGifts, sceneGift.playerGift, saveGameManager->GetSaveGame()->gifts);
}

// Searches again on each call until a factory is found, then keeps it.
LabelFactory* SceneObjects::GetLabelFactory() {
    if (!labelFactory) labelFactory = FindInScene<LabelFactory>(Inactive::Include);
    return labelFactory;
}

void SceneObjects::ToForeground(SceneObject* sceneObject) {
    if (sceneObject) sceneObject->SetLabelAsLastSibling();
}

void SceneObjects::SetToForeground(SceneObject* sceneObject, bool value) {
    // GetLabelFactory is called for its effect too: it fills the `labelFactory` that is used right
    // after.
    if (sceneObject && GetLabelFactory()) labelFactory->SetToForeground(*sceneObject, value);
}

// Makes the unit's home building selectable again, found by GUID. A unit that cannot be selected
// itself leaves its building as it is.
void SceneObjects::OnUnitBackAtBuilding(const SceneUnit& unit) {
    if (!unit.IsSelectable()) return;
    for (SceneBuilding* building : sceneBuildings)
        if (building->playerBuilding->guid == unit.playerUnit->playerBuildingGuid)
            building->SetIsSelectable(true);
}

}  // namespace vusk
