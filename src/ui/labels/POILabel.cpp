#include "ui/labels/POILabel.h"

#include "foundation/config/GameConfig.h"
#include "map/poi/POIController.h"
#include "map/view/MapStyleController.h"
#include "platform/base/Log.h"
#include "platform/engine/AnimationCurve.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

const AnimationCurve CurveAlphaForZoom = AnimationCurve::Linear({{14.6, 0}, {15.4, 1}});

}  // namespace

POILabel::POILabel(std::shared_ptr<PlayerPOI> record) : playerPOI(std::move(record)) {}

void POILabel::Awake() {
    UpdateUI();
    playerPOI->OnSortingUpdate.Subscribe(this, &POILabel::UpdateVisibility);
    spawnController->OnBuildingSpawned.Subscribe(this, &POILabel::UpdateVisibility);
    spawnController->OnOperationSpawned.Subscribe(this, &POILabel::UpdateVisibility);
    spawnController->OnHotspotSpawned.Subscribe(this, &POILabel::UpdateVisibility);
    mapStyleController->OnChangeMapStyle.Subscribe(this, &POILabel::UpdateVisibility);
}

void POILabel::SetIsSelected(bool value) {
    AbstractVuskLabel::SetIsSelected(value);
    if (!playerPOI->name.empty()) SetIsBubbleEnabled(value);
}

void POILabel::SetIsBubbleEnabled(bool value) {
    // Places lie under all other labels, which would cover the name. It comes up over the other
    // places, patrols and hotspots, but stays under the units, buildings and calls that the player
    // acts on, whose state it would hide.
    if (std::exchange(isBubbleEnabled, value) != value)
        SetRoot(value ? LabelRoot::Hotspots : LabelRoot::POIs);
}

void POILabel::UpdateUI() {
    if (const POI* config = gameConfig->GetPOIConfig(playerPOI->poiType)) sprite = config->sprite;
    else Log::Error("No picture for the label of a {}", playerPOI->poiType);
}

bool POILabel::IsShown() const {
    if (!isVisible)
        isVisible = !sprite.empty() && !mapStyleController->IsSatteliteMode() &&
                    poiController->IsVisible(*playerPOI);
    return *isVisible;
}

std::string POILabel::DebugText() const {
    return fmt::format("{}: {}", poiController->FindSortingPriority(*playerPOI),
                       playerPOI->debugString.value_or(""));
}

float POILabel::AlphaForZoom(float zoom) const {
    return CurveAlphaForZoom.Evaluate(zoom);
}

}  // namespace vusk
