/*
 * Leaves the manager for one building: it opens the map, moves to the building, selects it and
 * switches to the upgrade commands in a delayed call.
 */
#include "screens/managers/MapJumps.h"

#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "map/view/IVuskMap.h"
#include "screens/main/MainView.h"
#include "state/records/PlayerBuilding.h"
#include "world/buildings/BuildingTools.h"

namespace vusk {

void MapJumps::ToUpgradePanel(const PlayerBuilding& building) {
    MainView& view = *Inject<GameController>()->GetMainView();
    view.OpenMainView();
    Inject<IVuskMap>()->Focus(building.coords, true, true, CloseZoom);
    view.SelectBuilding(Inject<BuildingTools>()->FindSceneBuilding(&building));
    // The mode change names no building, so the selection has to be made before it.
    CommonExtensions::InvokeDelayedByFrames(
        view, [&view] { view.ChangeViewMode(MainViewMode::BuildingUpgradeCommands); });
}

}  // namespace vusk
