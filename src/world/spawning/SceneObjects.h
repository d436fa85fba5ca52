#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class CoroutineRunner;
class ISaveGameManager;
class LabelFactory;
class SceneBuilding;
class SceneGift;
class SceneHotspot;
class SceneObject;
class SceneOperation;
class ScenePatrol;
class ScenePOI;
class SceneRoamer;
class SceneUnit;
class SpawnController;

/// All objects on the map. It makes one for each record that is announced, lists them by kind, and
/// keeps the labels of buildings and units in drawing order. It needs no screen, so the world runs
/// the same with and without one.
///
/// An object leaves its list when it is removed here or destroyed by its controller: walk a copy of
/// a list to spawn or remove while walking.
class SceneObjects : public Owner {
public:
    void Initialize();
    void FixedTick();

    const std::vector<SceneBuilding*>& AllSceneBuildings() const { return sceneBuildings; }
    const std::vector<SceneUnit*>& AllSceneUnits() const { return sceneUnits; }
    const std::vector<SceneOperation*>& AllSceneOperations() const { return sceneOperations; }
    const std::vector<SceneHotspot*>& AllSceneHotspots() const { return sceneHotspots; }
    const std::vector<ScenePOI*>& AllScenePOIs() const { return scenePOIs; }
    const std::vector<ScenePatrol*>& AllScenePatrols() const { return scenePatrols; }
    const std::vector<SceneRoamer*>& AllSceneRoamers() const { return sceneRoamers; }
    const std::vector<SceneGift*>& AllSceneGifts() const { return sceneGifts; }

    /// Destroys the object and takes its record out of the save game.
    void RemoveFromScene(SceneBuilding& sceneBuilding);
    void RemoveFromScene(SceneUnit& sceneUnit);
    void RemoveFromScene(ScenePatrol& scenePatrol);
    void RemoveFromScene(SceneRoamer& sceneRoamer);
    void RemoveFromScene(SceneGift& sceneGift);

    /// Null until the canvases are loaded.
    LabelFactory* GetLabelFactory();
    /// Draws the object's label over its siblings.
    static void ToForeground(SceneObject* sceneObject);
    /// Moves the object's label above all other kinds of label, or back.
    void SetToForeground(SceneObject* sceneObject, bool value);
    void SortBuildingOrder();
    void SortUnitsOrder();

    /// A map object's label was tapped.
    Event<SceneObject&> OnClickSceneObject;

private:
    template <class Object, class Record>
    Object& InstantiateSceneObject(const std::shared_ptr<Record>& record,
                                   std::vector<Object*>& list);
    void ClearScene();
    void OnUnitBackAtBuilding(const SceneUnit& unit);

    Inject<CoroutineRunner> coroutineRunner;
    Inject<ISaveGameManager> saveGameManager;
    Inject<SpawnController> spawnController;

    Handle<LabelFactory> labelFactory;
    std::vector<SceneBuilding*> sceneBuildings;
    std::vector<SceneUnit*> sceneUnits;
    std::vector<SceneOperation*> sceneOperations;
    std::vector<SceneHotspot*> sceneHotspots;
    std::vector<ScenePOI*> scenePOIs;
    std::vector<ScenePatrol*> scenePatrols;
    std::vector<SceneRoamer*> sceneRoamers;
    std::vector<SceneGift*> sceneGifts;
    std::vector<SceneUnit*> sortedSceneUnits;  // As their labels were last ordered.
};

void SetSelectedForEach(const auto& list, bool value) {
    for (auto* sceneObject : list) sceneObject->SetIsSelected(value);
}

void SetSelectableForEach(const auto& list, bool value) {
    for (auto* sceneObject : list) sceneObject->SetIsSelectable(value);
}

void SetHighlightedForEach(const auto& list, bool value) {
    for (auto* sceneObject : list) sceneObject->SetIsHighlighted(value);
}

void SetTransparentForEach(const auto& list, bool value, bool instantly) {
    for (auto* sceneObject : list) sceneObject->SetTransparent(value, instantly);
}

}  // namespace vusk
