/*
 * Gives a place its label on the map and, some frames after each rebuild of the grid, shows that
 * label only if the place lies on a discovered cell. Without a label factory no label is made.
 */
#include "map/poi/ScenePOI.h"

#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "map/grid/GridController.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/POILabel.h"

namespace vusk {

void ScenePOI::Start() {
    if (LabelFactory* factory = GetLabelFactory()) SetLabel(factory->Create(playerPOI));
    gridController->OnAfterBuildGrid.Subscribe(this, &ScenePOI::OnAfterBuildGrid);
}

void ScenePOI::OnAfterBuildGrid() {
    const auto showOnDiscoveredCell = [this] {
        CommonExtensions::SetActiveSafe(Label(), gridController->IsOnDiscoveredCell(Coords()));
    };
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, Guard(this, showOnDiscoveredCell));
}

}  // namespace vusk
