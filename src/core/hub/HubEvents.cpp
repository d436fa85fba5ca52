/*
 * Gives other classes named methods through which to raise the hub's events. Most pass their
 * arguments straight on; two also keep a flag, which is updated before the event so that listeners
 * who query it see the new value.
 */
#include "core/hub/HubEvents.h"

#include <utility>

namespace vusk {

void HubEvents::ReportUnitStateChanged(SceneUnit& sceneUnit, PlayerUnitState state) const {
    OnUnitStateChanged(sceneUnit, state);
}

void HubEvents::ReportRoamerStateChanged(SceneRoamer& sceneRoamer, PlayerRoamerState state) const {
    OnRoamerStateChanged(sceneRoamer, state);
}

void HubEvents::ReportFinishWaitTime(SkipBuildReason skipReason, const GearId& gearId) const {
    OnFinishWaitTime(skipReason, gearId);
}

void HubEvents::RequestTutorialStart() const {
    OnRequestTutorialStart();
}

void HubEvents::InvokeChangeStartLocation() const {
    OnChangeStartLocation();
}

void HubEvents::ViewOtherProfile(bool isViewingOther) {
    isViewingOtherPlayer = isViewingOther;
    OnIsViewingOtherPlayer(isViewingOther);
}

// Setting the same value again raises nothing, even when the building type differs.
void HubEvents::SetBuildingSpawnMode(bool value, std::optional<BuildingType> buildingType) {
    if (std::exchange(isBuildingSpawnMode, value) != value)
        OnBuildingSpawnModeChanged(value, buildingType);
}

}  // namespace vusk
