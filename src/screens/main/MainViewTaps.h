#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class AnimationCanvas;
class AudioController;
class BuildingTools;
class Fingers;
class GameController;
class GridController;
class IVuskMap;
class MainView;
class MainViewPatrols;
class MainViewPlacement;
class MapCamera;
class OperationsController;
class PlayAreasController;
class PopupHelper;
class SceneBuilding;
class SceneHotspot;
class SceneObject;
class SceneObjects;
class SceneOperation;
class ScenePatrol;
class ScenePOI;
class SceneUnit;
class TutorialInteractionController;
class UnitTools;
struct Finger;

/// What a tap on the map or on a map object does in each mode of the map screen: it selects, sends
/// a unit, gives it a new home, or is handed on to whatever is being placed.
class MainViewTaps : public Owner {
public:
    MainViewTaps(MainView& mainView, MainViewPlacement& placing, MainViewPatrols& patrolling)
        : view(mainView), placement(placing), patrols(patrolling) {}

    void ListenToFingers(bool value);

    void OnClickSceneObject(SceneObject* sceneObject);
    void SelectUnit(SceneUnit* unit);
    void SelectBuilding(SceneBuilding* building);
    void SelectUnitForOperation(SceneOperation* operation, const std::string& unitName);
    const std::string& UnitNameForOperation() const { return unitNameForOperation; }
    void OpenBuildingCommands();

    /// Holds until the end of the frame.
    bool isMouseOverLockedBuildingArea = false;

private:
    // The map.
    void OnFingerTap(const Finger& finger);
    Vector2d GetGeoPosition(const Finger& finger) const;
    void TapMap(Vector2d coords);
    void ProposeAreaLocation(Vector2d coords);
    void TapBuildingSite(Vector2d coords);

    // Its objects.
    bool IsLocked(const SceneUnit& unit) const;
    bool IsLocked(const SceneBuilding& building) const;
    bool IsLocked(const SceneOperation& operation) const;
    void TapBuilding(SceneBuilding& building);
    void TapOther(SceneObject& sceneObject);
    void SelectOperation(SceneOperation& operation);
    void SelectHotspot(SceneHotspot& hotspot);
    void SelectPatrol(const ScenePatrol& patrol);
    void SelectPOI(ScenePOI& poi);
    /// Whether the tap fell into the placing of a building or unit, which it then tries to abort.
    bool InterruptsPlacing();
    /// No mode but the normal one and those that only show a selection.
    bool IsBrowsing() const;

    // Orders to units.
    bool CanSendSelectedUnitToOp(const SceneOperation& operation) const;
    void SendUnitToOp(SceneUnit& unit, SceneOperation* operation);
    void SendIdleUnitFrom(const SceneBuilding* building);
    void RebaseSelectedUnit(const SceneBuilding& building);
    void SetUnitBase(SceneUnit& unit, const SceneBuilding& building);

    Inject<AnimationCanvas> animationCanvas;
    Inject<AudioController> audio;
    Inject<BuildingTools> buildingTools;
    Inject<Fingers> fingers;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<IVuskMap> vuskMap;
    Inject<MapCamera> referenceCamera;
    Inject<OperationsController> operationsController;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupHelper> popupHelper;
    Inject<SceneObjects> sceneObjects;
    Inject<TutorialInteractionController> tutorialGate;
    Inject<UnitTools> unitTools;

    MainView& view;
    MainViewPlacement& placement;
    MainViewPatrols& patrols;
    std::optional<std::int64_t> frameLastSceneObjectClick;
    std::string unitNameForOperation;
};

}  // namespace vusk
