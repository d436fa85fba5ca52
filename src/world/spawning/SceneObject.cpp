/*
 * Ties an object on the map to its label and an optional circle. Each late update turns the
 * coordinates into a world position and moves the label there, while taps on the label come back
 * through `LabelOnClick`. Selection is kept by the label, so without one the setters do nothing
 * and the getters answer false.
 */
#include "world/spawning/SceneObject.h"

#include "map/geo/OnlineMapsCircleHelper.h"
#include "map/view/IVuskMap.h"
#include "platform/slippy_map/MapDrawing.h"
#include "platform/slippy_map/SlippyMap.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "world/spawning/SceneObjects.h"

namespace vusk {
namespace {

constexpr int CirclePointCount = 64;
constexpr double CircleBorderWidth = 3;

}  // namespace

// Defined here because destroying the owned polygon needs its full type, which the header only
// declares.
SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

void SceneObject::LateUpdate() {
    // Read afresh each time, so a changed record needs no notification.
    worldPosition = vuskMap->GeoToWorldPosition(Coords());
    if (label) label->SetPosition(worldPosition);
}

void SceneObject::OnDestroy() {
    if (label) label->Destroy();
    DestroyCircle();
    // Raised last, when label and circle have already been taken down.
    OnDestroyed();
}

void SceneObject::SetLabel(AbstractVuskLabel* newLabel) {
    // Otherwise taps on the replaced label would still reach this object.
    if (label) label->OnClick.Unsubscribe(this);
    label = newLabel;
    if (label) label->OnClick.Subscribe(this, &SceneObject::LabelOnClick);
}

LabelFactory* SceneObject::GetLabelFactory() const {
    return sceneObjects->GetLabelFactory();
}

void SceneObject::SetIsHighlighted(bool value) {
    // Kept here as well, so the getter works without a label.
    isHighlighted = value;
    if (label) label->SetIsHighlighted(value);
}

bool SceneObject::IsSelectable() const {
    return label && label->IsSelectable();
}

void SceneObject::SetIsSelectable(bool value) {
    if (label) label->SetIsSelectable(value);
}

bool SceneObject::IsSelected() const {
    return label && label->IsSelected();
}

void SceneObject::SetIsSelected(bool value) {
    if (label) label->SetIsSelected(value);
}

void SceneObject::SetTransparent(bool value, bool instantly) {
    if (!label) return;
    if (instantly) label->SetTransparentInstantly(value);
    else label->SetTransparent(value, 0);
}

void SceneObject::ClickHighlight() {
    if (label) label->ClickHighlight();
}

void SceneObject::SetLabelAsLastSibling() {
    if (label) label->SetAsLastSibling();
}

void SceneObject::AddSnapTarget(SnapTargetId targetId) {
    if (label) label->AddSnapTarget(targetId);
}

void SceneObject::ToggleDebug() {
    if (label) label->ToggleDebug();
}

void SceneObject::DrawCircle(float radiusMeters, Color color, const CircleCallback& callback) {
    DestroyCircle();
    // `x` is the latitude and `y` the longitude.
    const LngLat center{.lng = Coords().y, .lat = Coords().x};
    circleDrawingPoly = std::make_unique<MapPolygon>();
    circleDrawingPoly->points.resize(CirclePointCount);
    circleDrawingPoly->borderColor = color;
    circleDrawingPoly->borderWidth = CircleBorderWidth;
    // Computed once, for the present coordinates; later movement does not shift these points.
    OnlineMapsCircleHelper::ComputeCirclePoints(circleDrawingPoly->points, center, radiusMeters);
    slippyMap->AddDrawing(*circleDrawingPoly);
    if (callback) callback(circleDrawingPoly->points, center);
}

void SceneObject::DestroyCircle() {
    // The map was given the polygon by reference, so it is taken off before it is freed. A second
    // call finds null and does nothing.
    if (circleDrawingPoly) slippyMap->RemoveDrawing(*circleDrawingPoly);
    circleDrawingPoly.reset();
}

}  // namespace vusk
