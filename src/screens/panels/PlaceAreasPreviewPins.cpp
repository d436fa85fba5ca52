/*
 * Puts one of a fixed set of pins on each chosen area location and hides the rest, anew with every
 * update, so that the pins follow the moving map.
 */
#include "screens/panels/PlaceAreasPreviewPins.h"

#include "core/hub/GameController.h"
#include "foundation/util/ItemExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/view/IVuskMap.h"
#include "platform/slippy_map/MapCamera.h"
#include "screens/main/MainView.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

void PlaceAreasPreviewPins::Start() {
    pins = FindAllBelow<VuskImage>(*this);
}

void PlaceAreasPreviewPins::Update() {
    const MainView* mainView =
        playAreasController->IsAreaSpawnMode() ? gameController->GetMainView() : nullptr;
    for (std::size_t i = 0; i < pins.size(); ++i) {
        // With 5 pins and 2 locations, pins 0 and 1 show; locations beyond the last pin get none.
        const bool isShown = mainView && i < mainView->AreaLocations().size();
        pins[i]->setVisible(isShown);
        if (!isShown) continue;
        const Vector2d coords = mainView->AreaLocations()[i].location.coords;
        VuskExtensions::SetAnchoredPosition(*pins[i], vuskMap->GeoToWorldPosition(coords), *camera);
    }
}

}  // namespace vusk

#include "moc_PlaceAreasPreviewPins.cpp"
