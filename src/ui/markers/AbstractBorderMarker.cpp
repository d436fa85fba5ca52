/*
 * Keeps a border marker's record, the scene object found for it and the direction of its beak. The
 * subclass looks the object up on demand and it is cached here; a new record drops the cache. A
 * tap focuses the map on the object, if user control is allowed.
 */
#include "ui/markers/AbstractBorderMarker.h"

#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "world/spawning/SceneObject.h"

namespace vusk {
namespace {

/// Clockwise from the top, by `CardinalDirection`.
constexpr std::array BeakRotations{90.0, 0.0, 270.0, 180.0};

}  // namespace

void AbstractBorderMarker::SetIsVisible(bool value) {
    isMarkerVisible = value;
    setVisible(value);
}

void AbstractBorderMarker::SetDirection(CardinalDirection value) {
    direction = value;
    beak->setRotation(BeakRotations[static_cast<std::size_t>(value)]);
}

bool AbstractBorderMarker::InitializerEquals(const MarkerRecord& other) const {
    // A marker that has taken no record equals nothing, not even an empty one.
    return record != MarkerRecord() && record == other;
}

SceneObject* AbstractBorderMarker::GetSceneObject() const {
    // While nothing is found, each call searches again.
    if (!sceneObject && record != MarkerRecord()) sceneObject = FindSceneObject();
    return sceneObject;
}

void AbstractBorderMarker::SetRecord(const MarkerRecord& newRecord) {
    record = newRecord;
    // Otherwise a tap could still lead to the former record's object.
    sceneObject = nullptr;
}

void AbstractBorderMarker::LogInvalidRecord(std::string_view kindName) {
    Log::Error("Invalid type of player {} given", kindName);
}

void AbstractBorderMarker::OnPointerClick(const PointerEvent& /*event*/) {
    const SceneObject* target = GetSceneObject();
    if (target && vuskMap->AllowUserControl())
        vuskMap->Focus(target->Coords(), false, true, vuskMap->Zoom());
}

}  // namespace vusk

#include "moc_AbstractBorderMarker.cpp"
