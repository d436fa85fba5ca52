#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "ui/UIElementPool.h"
#include "ui/markers/MarkerRecord.h"

namespace vusk {

class AbstractBorderMarker;
class BuildingTools;
class GameController;
class MapCamera;
class OperationsController;
class PlayAreasController;
class SceneObject;
class SpawnController;
class Stage;
class UnitTools;

/// Keeps markers at the screen's edges for what matters beyond them. A priority operation, the
/// ice-cream truck and a gift have one for as long as they exist; a unit or building borrows one
/// while it is highlighted.
class BorderMarkerCanvas final : public Behaviour, public IUIElementPool {
public:
    void Initialize();

    void Despawn(IPoolableUIElement& element) override;

    double ScreenMaxX() const;
    double ScreenMaxY() const;
    /// Of a unit or a building; null when it is gone.
    SceneObject* FindSceneObject(const MarkerRecord& record) const;
    /// False without a label.
    bool CheckOutOfScreen(const SceneObject& sceneObject) const;

    const std::vector<Handle<AbstractBorderMarker>>& BorderMarkers() const { return borderMarkers; }

private:
    /// A unit or building without a marker.
    struct Waiting {
        MarkerRecord record;
        Handle<SceneObject> sceneObject;
    };

    void OnAllScenesLoaded();
    void PlaceMarkers() const;
    Routine SlowUpdate();
    void CheckVisibility();
    void CheckWaiting();
    void CheckLiveMarkers();
    bool MayShowMarkerFor(const SceneObject& sceneObject) const;

    AbstractBorderMarker* Instantiate(std::string_view templateName) const;
    void SpawnPermanent(const MarkerRecord& record, std::string_view templateName);
    bool SpawnPooled(const MarkerRecord& record);
    void Remove(const MarkerRecord& record);
    AbstractBorderMarker* FindMarker(const MarkerRecord& record) const;
    void Place(AbstractBorderMarker& marker) const;

    Inject<BuildingTools> buildingTools;
    Inject<GameController> gameController;
    Inject<MapCamera> camera;
    Inject<OperationsController> operationsController;
    Inject<PlayAreasController> playAreasController;
    Inject<SpawnController> spawnController;
    Inject<Stage> stage;
    Inject<UnitTools> unitTools;

    std::vector<Handle<AbstractBorderMarker>> borderMarkers;
    std::vector<Waiting> waiting;
    std::map<std::string_view, std::vector<Handle<AbstractBorderMarker>>> borderMarkerPools;
    bool isTransparentForLoading = false;
    bool isTransparentForCommands = false;
};

}  // namespace vusk
