#pragma once

#include "state/records/PlayerRoamer.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

class ITracking;
class PopupHelper;
class RoamersController;
class VuskRoutingService;
struct PlayerBuilding;

/// The map object of a `PlayerRoamer`, the ice-cream truck. It drives the roads from one building
/// to the next until its stay is over or the player taps it. It follows the trusted clock while the
/// game is open, and after a restart goes on from where it was.
class SceneRoamer : public SceneObject {
public:
    explicit SceneRoamer(std::shared_ptr<PlayerRoamer> record) : playerRoamer(std::move(record)) {}

    Vector2d Coords() const override { return playerRoamer->coords; }
    void SetCoords(Vector2d value) override { playerRoamer->coords = value; }

    /// Without a building it stays, and its countdown starts.
    void MoveTo(const std::shared_ptr<PlayerBuilding>& building);
    void MoveTo(Vector2d targetCoords, PlayerRoamerState stateOnTargetReached);
    /// What a tap does: it opens the shell game once, and the truck leaves.
    void Inspect();

    const std::shared_ptr<PlayerRoamer> playerRoamer;

private:
    void Start() override;
    void Update() override;

    void SetState(PlayerRoamerState state);
    void StartDriving(std::vector<Vector2d> path, Vector2d targetCoords);
    void Drive(double seconds);
    void CountDown(double seconds);
    void StartCountdown();

    Inject<ITracking> tracking;
    Inject<PopupHelper> popupHelper;
    Inject<RoamersController> roamersController;
    Inject<VuskRoutingService> vuskRoutingService;

    std::shared_ptr<PlayerBuilding> lastTargetBuilding;
    /// Tells the route of the latest order from one that comes too late.
    int orderCount = 0;
    bool isExitAreaOnce = false;
};

}  // namespace vusk
