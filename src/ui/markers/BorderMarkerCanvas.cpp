/*
 * Turns spawn events into markers along the screen's edges. Priority operations, gifts and roamers
 * get a marker as soon as they are reported; units and buildings go into a waiting list first. A
 * pass about every 0.2 seconds hands pooled markers to waiting records that are highlighted and
 * off the screen, takes back those no longer due, and shows or hides the permanent ones. Between
 * passes, each draw just moves the visible markers. The record of a unit or building goes back and
 * forth between the waiting list and the live markers until it is removed or its scene object
 * cannot be found.
 */
#include "ui/markers/BorderMarkerCanvas.h"

#include "core/hub/GameController.h"
#include "foundation/util/ItemExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/toolkit/Stage.h"
#include "screens/main/MainView.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerOperation.h"
#include "state/records/PlayerUnit.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "ui/markers/AbstractBorderMarker.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"
#include "world/spawning/SpawnController.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

constexpr double SlowUpdateSeconds = 0.2;
/// From the edge of the screen to a marker's middle.
constexpr double EdgeDistance = 75;

/// Empty for the kinds that are not pooled.
std::string_view PooledTemplateOf(const MarkerRecord& record) {
    // The names are string literals, so the views stay valid as keys of borderMarkerPools. A null
    // pointer in the record counts as neither unit nor building.
    if (RecordAs<PlayerUnit>(record)) return "UnitBorderMarker";
    if (RecordAs<PlayerBuilding>(record)) return "BuildingBorderMarker";
    return {};
}

bool DeservesMarker(const MarkerRecord& waitingRecord) {
    if (const auto* unit = RecordAs<PlayerUnit>(waitingRecord))
        return unit->state != PlayerUnitState::IdleAtBuilding &&
               unit->state != PlayerUnitState::Work;
    const auto* building = RecordAs<PlayerBuilding>(waitingRecord);
    return building && building->IsBuilt();
}

}  // namespace

void BorderMarkerCanvas::Initialize() {
    // Both events below may report the same operation; SpawnPermanent then finds the first marker
    // and adds no second.
    const auto markPrioOp = [this](const std::shared_ptr<PlayerOperation>& operation) {
        if (operation->isPrio) SpawnPermanent(operation, "PrioOpBorderMarker");
    };
    spawnController->OnOperationSpawned.Subscribe(this, markPrioOp);
    operationsController->OnPrioOpSpawned.Subscribe(this, markPrioOp);
    spawnController->OnRoamerSpawned.Subscribe(
        this, [this](const MarkerRecord& roamer) { SpawnPermanent(roamer, "RoamerBorderMarker"); });
    spawnController->OnGiftSpawned.Subscribe(
        this, [this](const MarkerRecord& gift) { SpawnPermanent(gift, "GiftBorderMarker"); });

    // The scene object stays null here and is looked up by the next CheckWaiting.
    const auto wait = [this](const MarkerRecord& record) { waiting.push_back({record, nullptr}); };
    spawnController->OnBuildingSpawned.Subscribe(this, wait);
    spawnController->OnUnitSpawned.Subscribe(this, wait);
    buildingTools->OnAfterBuildingRemoved.Subscribe(this, &BorderMarkerCanvas::Remove);
    unitTools->OnAfterUnitRemoved.Subscribe(this, &BorderMarkerCanvas::Remove);

    gameController->OnAllScenesLoaded.Subscribe(this, &BorderMarkerCanvas::OnAllScenesLoaded);
    Engine::Current().OnDraw.Subscribe(this, &BorderMarkerCanvas::PlaceMarkers);
    StartRoutine(SlowUpdate());
}

void BorderMarkerCanvas::OnAllScenesLoaded() {
    MainView* mainView = gameController->GetMainView();
    // Without a main view both flags stay false and hold no marker back.
    if (!mainView) return;
    mainView->OnSetTransparentForLoading.Subscribe(this, [this](bool value) {
        isTransparentForLoading = value;
        // Checked at once, so that the change does not wait for the next slow pass.
        CheckVisibility();
    });
    mainView->OnViewModeChanged.Subscribe(this, [this](MainViewMode mode) {
        isTransparentForCommands =
            mode == MainViewMode::OperationCommands || mode == MainViewMode::HotspotCommands;
        CheckVisibility();
    });
}

void BorderMarkerCanvas::PlaceMarkers() const {
    if (!gameController->IsPlaySessionValid()) return;
    // A handle can be null here, because null entries stay in the list until CheckLiveMarkers
    // erases them.
    for (AbstractBorderMarker* marker : borderMarkers)
        if (marker && marker->IsVisible()) Place(*marker);
}

double BorderMarkerCanvas::ScreenMaxX() const {
    return camera->ScreenSize().x;
}

double BorderMarkerCanvas::ScreenMaxY() const {
    return camera->ScreenSize().y;
}

SceneObject* BorderMarkerCanvas::FindSceneObject(const MarkerRecord& record) const {
    if (const auto* unit = RecordAs<PlayerUnit>(record)) return unitTools->FindSceneUnit(*unit);
    if (const auto* building = RecordAs<PlayerBuilding>(record))
        return buildingTools->FindSceneBuilding(building);
    Log::Error("Invalid type of border marker given. Returning null.");
    return nullptr;
}

bool BorderMarkerCanvas::CheckOutOfScreen(const SceneObject& sceneObject) const {
    // A label that has not been placed yet stands nowhere, and so not off the screen either.
    if (!sceneObject.Label() || !sceneObject.Label()->IsPlaced()) return false;
    const Vector3 point = sceneObject.Label()->ScreenPosition();
    // A point exactly on the edge is still on the screen: at a width of 1000, x = 1000 is inside
    // and x = 1001 is outside.
    return point.x < 0 || point.y < 0 || point.x > ScreenMaxX() || point.y > ScreenMaxY();
}

Routine BorderMarkerCanvas::SlowUpdate() {
    while (true) {
        co_await Seconds{SlowUpdateSeconds};
        if (gameController->IsPlaySessionValid()) CheckVisibility();
    }
}

void BorderMarkerCanvas::CheckVisibility() {
    // Waiting records come first, so a marker given back by CheckLiveMarkers is not handed out
    // again within the same pass.
    CheckWaiting();
    CheckLiveMarkers();
}

void BorderMarkerCanvas::CheckWaiting() {
    for (Waiting& entry : waiting) {
        if (!entry.sceneObject) entry.sceneObject = FindSceneObject(entry.record);
        const SceneObject* object = entry.sceneObject;
        // On success, null marks the entry for the erase below; erasing it here would disturb the
        // running loop.
        if (object && object->IsHighlighted() && DeservesMarker(entry.record) &&
            MayShowMarkerFor(*object) && SpawnPooled(entry.record))
            entry.sceneObject = nullptr;
    }
    // Drops the records that now have a marker, and also those whose scene object was not found.
    std::erase_if(waiting, [](const Waiting& entry) { return !entry.sceneObject; });
}

void BorderMarkerCanvas::CheckLiveMarkers() {
    std::erase(borderMarkers, nullptr);
    // Loops over a copy, because Despawn erases from borderMarkers.
    for (AbstractBorderMarker* marker : std::vector(borderMarkers)) {
        const SceneObject* object = marker->GetSceneObject();
        const bool isDue =
            object && MayShowMarkerFor(*object) && marker->ExtraVisibilityConditions();
        if (!PooledTemplateOf(marker->Record()).empty()) {
            // A pooled marker is given back instead of hidden, and Despawn puts its record back
            // into waiting.
            if (!isDue || !object->IsHighlighted()) Despawn(*marker);
            continue;
        }
        // Placed before it is shown, because PlaceMarkers skips hidden markers and the last
        // position may be outdated.
        if (isDue) Place(*marker);
        marker->SetIsVisible(isDue);
        // A permanent marker is merely hidden while it is not due; it ends with its scene object.
        if (!object) marker->Destroy();
    }
}

bool BorderMarkerCanvas::MayShowMarkerFor(const SceneObject& sceneObject) const {
    return !isTransparentForLoading && !isTransparentForCommands &&
           !gameController->IsBuildingSpawnMode() &&
           !playAreasController->IsHomebaseRelocationMode() && CheckOutOfScreen(sceneObject);
}

AbstractBorderMarker* BorderMarkerCanvas::Instantiate(std::string_view templateName) const {
    auto* marker =
        stage->Create<AbstractBorderMarker>(stage->GetLayer(Layer::Markers), templateName);
    // Starts hidden, so that a permanent marker is not drawn before CheckLiveMarkers has placed
    // it.
    if (marker) marker->SetIsVisible(false);
    return marker;
}

void BorderMarkerCanvas::SpawnPermanent(const MarkerRecord& record, std::string_view templateName) {
    if (FindMarker(record)) {
        const auto* operation = RecordAs<PlayerOperation>(record);
        Log::Warning("Marker already exists for {}. Not spawning another one",
                     operation ? operation->ToString() : std::string(templateName));
        return;
    }
    AbstractBorderMarker* marker = Instantiate(templateName);
    if (!marker) return;
    marker->Initialize(record);
    borderMarkers.emplace_back(marker);
}

bool BorderMarkerCanvas::SpawnPooled(const MarkerRecord& record) {
    auto& pool = borderMarkerPools[PooledTemplateOf(record)];
    AbstractBorderMarker* marker =
        pool.empty() ? Instantiate(PooledTemplateOf(record)) : pool.front().Get();
    // The entry leaves the pool even if its handle is null, so the next attempt gets another one.
    if (!pool.empty()) pool.erase(pool.begin());
    // On false, CheckWaiting keeps the record and tries again in the next pass.
    if (!marker) return false;

    marker->Initialize(record);
    Place(*marker);
    borderMarkers.emplace_back(marker);
    marker->OnSpawned(*this);
    return true;
}

void BorderMarkerCanvas::Despawn(IPoolableUIElement& element) {
    auto* marker = dynamic_cast<AbstractBorderMarker*>(&element);
    // A marker that is not live stops here, so a second call cannot put it into the pool twice.
    if (!marker || std::erase(borderMarkers, marker) == 0) return;
    marker->OnDespawned();

    // OnDespawned has to leave the record in place, since the pool and the waiting entry are both
    // taken from it.
    const std::string_view pool = PooledTemplateOf(marker->Record());
    if (pool.empty()) return marker->Destroy();
    borderMarkerPools[pool].emplace_back(marker);
    waiting.push_back({marker->Record(), nullptr});
}

void BorderMarkerCanvas::Remove(const MarkerRecord& record) {
    // Despawn puts a pooled marker's record back into waiting, so the erase must come after it.
    if (AbstractBorderMarker* marker = FindMarker(record)) Despawn(*marker);
    std::erase_if(waiting, [&record](const Waiting& entry) { return entry.record == record; });
}

AbstractBorderMarker* BorderMarkerCanvas::FindMarker(const MarkerRecord& record) const {
    for (AbstractBorderMarker* marker : borderMarkers)
        if (marker && marker->InitializerEquals(record)) return marker;
    return nullptr;
}

void BorderMarkerCanvas::Place(AbstractBorderMarker& marker) const {
    const SceneObject* object = marker.GetSceneObject();
    if (!object || !object->Label()) return;

    Vector3 point = object->Label()->ScreenPosition();
    // What lies behind the camera is to the south, and is projected mirrored.
    if (point.z <= 0) point = {ScreenMaxX() - point.x, 0, point.z};

    // The first match wins, so a point beyond the lower left corner is West. A point behind the
    // camera at (300, 500) on a screen 1000 wide becomes (700, 0) and so South.
    marker.SetDirection(point.x <= 0              ? CardinalDirection::West
                        : point.y <= 0            ? CardinalDirection::South
                        : point.x >= ScreenMaxX() ? CardinalDirection::East
                                                  : CardinalDirection::North);
    // On a screen of 1000 by 800, a point at (1200, 300) is East and lands at (925, 300). Both
    // sides must measure at least 150, because std::clamp needs a lower bound that is not above
    // the upper one.
    CommonExtensions::SetPosition(marker,
                                  {std::clamp(point.x, EdgeDistance, ScreenMaxX() - EdgeDistance),
                                   std::clamp(point.y, EdgeDistance, ScreenMaxY() - EdgeDistance)});
}

}  // namespace vusk
