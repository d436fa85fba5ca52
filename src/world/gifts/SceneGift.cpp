/*
 * Labels a gift record on the map, shows that label only while the gift lies on a discovered cell,
 * and opens its popup on a tap.
 */
#include "world/gifts/SceneGift.h"

#include "map/grid/GridController.h"
#include "screens/popups/PopupGift.h"
#include "services/tracking/ITracking.h"
#include "ui/labels/GiftLabel.h"
#include "ui/labels/LabelFactory.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

void SceneGift::Start() {
    if (LabelFactory* factory = GetLabelFactory()) SetLabel(factory->Create(playerGift));
    gridController->OnAfterBuildGrid.Subscribe(this,
                                               [this] { StartRoutine(UpdateLabelVisibility()); });
}

Routine SceneGift::UpdateLabelVisibility() {
    co_await Frames{1};
    if (Label()) Label()->SetActive(gridController->IsOnDiscoveredCell(Coords()));
}

void SceneGift::Inspect() {
    // A live popup or a pending destroy makes a tap do nothing, so no tap is tracked without a new
    // popup being asked for.
    if (popup || IsDestroyPending()) return;
    tracking->TrackEvent("GiftOpen");
    popup = popupHelper->ShowPopupGift(*this);
}

}  // namespace vusk
