#pragma once

#include "tutorial/AbstractTutorialController.h"

namespace vusk {

class CameraFollowUnit;
class TutorialOperationsController;
struct PlayerHotspot;
struct PlayerUnit;

/// The hundreds are the chapter. Save games depend on the order.
NAMED_ENUM(HotspotTutorialTask, _1_SpawnHotspot = 0, _1_ClickHotspotInMap = 1,
           _1_CloseHotspotPopup = 2, _2_OpenFirestationCommands = 100,
           _2_ClickFiretruckForPatrol = 101, _2_SelectPatrolMode = 102, _2_SetPatrolPoint = 103,
           _2_FinalizePatrol = 104, _2_AfterFinalizePatrol = 105);

/// Shows a hotspot and has the player send a fire engine there on patrol. It starts at the first
/// tap on a patrol button, of whichever vehicle.
class HotspotTutorialController final
    : public AbstractTutorialController<HotspotTutorialController, HotspotTutorialTask> {
public:
    HotspotTutorialController();

    std::string TutorialName() const override { return "HotspotTutorial"; }
    /// `tappedUnit` is the vehicle whose patrol button was tapped.
    void TryStartTutorial(const PlayerUnit* tappedUnit);
    void AbortPlacement() override;

private:
    bool& FinishedFlag() const override;
    int* SavedStepIndex() const override;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnAfterActivateStep(const TutorialStep& step) override;

    void React(HotspotTutorialTask task);
    std::shared_ptr<PlayerUnit> FindIdleUnit() const;
    SceneBuilding* IdleUnitFirestation() const;
    Routine SpawnHotspot();
    void FollowIfPatrolling(SceneUnit& unit);

    Inject<TutorialOperationsController> tutorialOperationsController;

    std::shared_ptr<PlayerUnit> idleUnit;
    /// The vehicle whose patrol button started it is on a call, so the guide takes another.
    bool isTappedUnitBusy = false;
    Handle<CameraFollowUnit> camFollowUnitToPatrol;
    RoutineHandle hotspotSpawning;
};

}  // namespace vusk
