#pragma once

#include <memory>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class AbstractMapController;
class AudioController;
class GameController;
class GridController;
class MainView;
class PlayAreasController;
class ScenePatrol;
class SpawnController;
class UnitTools;
class VuskPatrolRenderer;
struct PlayerPatrol;
struct PlayerUnit;
struct UnitsData;

/// Lets the player set the flag of the selected unit's patrol, and shows the route that it would
/// take. The flag is neither listed nor saved; accepting it spawns the real patrol.
class MainViewPatrols {
public:
    explicit MainViewPatrols(MainView& mainView) : view(mainView) {}

    void CreatePreview();
    void DestroyPreview();

    /// Sets the flag, or moves it.
    void SpawnPatrolKeypoint(Vector2d coords);
    void ClearPatrolKeypoints();
    /// Accepting needs a flag; one that outlasts a redraw of the mode can still be accepted.
    void UpdateUIPatrolCommands();
    void SubmitPatrolRoute();
    void CancelPatrolRoute();
    std::shared_ptr<PlayerPatrol> SpawnPatrol(Vector2d coords, PlayerUnit& playerUnit);

private:
    void UpdatePatrolPreview(const UnitsData* data);

    Inject<AudioController> audio;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<PlayAreasController> playAreasController;
    Inject<SpawnController> spawnController;
    Inject<UnitTools> unitTools;

    MainView& view;
    Handle<AbstractMapController> mapController;
    Handle<ScenePatrol> flag;
    Handle<VuskPatrolRenderer> patrolPreview;
};

}  // namespace vusk
