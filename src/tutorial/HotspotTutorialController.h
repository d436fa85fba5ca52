#pragma once

namespace vusk {

/// The hundreds are the chapter.
enum class HotspotTutorialTask {
    _1_SpawnHotspot = 0,
    _1_ClickHotspotInMap = 1,
    _1_CloseHotspotPopup = 2,
    _2_OpenFirestationCommands = 100,
    _2_ClickFiretruckForPatrol = 101,
    _2_SelectPatrolMode = 102,
    _2_SetPatrolPoint = 103,
    _2_FinalizePatrol = 104,
    _2_AfterFinalizePatrol = 105,
};

/// The tutorial of hotspots and patrols.
/// Placeholder: there is no instance yet.
class HotspotTutorialController {
public:
    static HotspotTutorialController* Instance() { return nullptr; }
    bool IsTutorialRunning() const { return false; }
    void TryStartTutorial() {}
    bool IsActive(HotspotTutorialTask /*task*/) const { return false; }
    bool CompleteTask(HotspotTutorialTask /*task*/) { return false; }
};

}  // namespace vusk
