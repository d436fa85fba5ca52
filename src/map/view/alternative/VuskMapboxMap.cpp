/*
 * Implements the map interface on `SlippyMap` with a scale derived from the width of the world.
 * Distances are measured between world positions and divided by that scale, so
 * `GetDistanceInMeters` depends on `GeoToWorldPosition` and `MapScale` using the same units.
 */
#include "map/view/alternative/VuskMapboxMap.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/slippy_map/SlippyMap.h"

namespace vusk {

constexpr double EquatorMeters = 40'075'016.686;

void VuskMapboxMap::Initialize() {
    Log::Error("OnZoomChange not implemented");
    Log::Error("OnChangePosition not implemented");
}

float VuskMapboxMap::Zoom() const {
    return map->Zoom();
}

void VuskMapboxMap::SetZoom(float value) {
    map->SetZoom(value);
}

void VuskMapboxMap::Enable3d(bool value) {
    map->SetShowsBuildings(value);
    On3dEnabled(value);
}

// Map units per metre at the equator: a world 20,037,508.343 units wide gives 0.5.
double VuskMapboxMap::MapScale() const {
    return map->WorldSize() / EquatorMeters;
}

Vector2d VuskMapboxMap::WorldToGeoPosition(Vector3 world) const {
    return map->WorldToCoords(world);
}

Vector3 VuskMapboxMap::GeoToWorldPosition(Vector2d coords, bool /*queryHeight*/) const {
    return map->CoordsToWorld(coords);
}

double VuskMapboxMap::GetDistanceInMeters(Vector2d a, Vector2d b) const {
    return (GeoToWorldPosition(a) - GeoToWorldPosition(b)).Length() / MapScale();
}

void VuskMapboxMap::NotImplemented() {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace vusk
