#pragma once

#include <string>

#include "platform/engine/Inject.h"

namespace vusk {

class GameController;
class MainView;
class OperationsController;
class PlayAreasController;
class SceneObjects;
class SceneOperation;
class SceneUnit;
enum class BuildingType;
enum class MainViewMode;

/// What each mode of the map screen means for the map objects: which can be tapped, which stand out
/// and which fade away.
class MainViewModes {
public:
    explicit MainViewModes(MainView& mainView) : view(mainView) {}

    void Apply(MainViewMode mode, BuildingType spawnBuildingType);
    void SetAllObjectsUnselectable() const;
    /// Whether as many units of that name have been sent as the operation needs.
    bool EnoughUnitsAssignedOrOnTheWay(const SceneOperation& op, const std::string& unitName) const;

private:
    void Reset(MainViewMode mode, BuildingType spawnBuildingType) const;
    void ArrangeLabels(MainViewMode mode);
    void ClearHighlights() const;
    void FadeForBuilding() const;
    void OfferHomesForUnit() const;
    void OfferUnitsFor(SceneOperation* op, const std::string& unitName) const;
    void OfferTargetsFor(SceneUnit* unit) const;
    void HighlightClickableOpsForUnit(const SceneUnit& unit) const;

    Inject<GameController> gameController;
    Inject<OperationsController> operationsController;
    Inject<PlayAreasController> playAreasController;
    Inject<SceneObjects> objects;

    MainView& view;
};

}  // namespace vusk
