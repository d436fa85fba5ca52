/*
 * Holds the map's view and the drawings on it, and converts between coordinates and world units.
 * The setters clamp, store and refresh the derived `projectedCenter` or `worldSize` before they
 * raise events, so handlers already convert with the new view. Changes to drawings only set a
 * flag, which `TakeRedrawRequest` hands over and clears.
 */
#include "platform/slippy_map/SlippyMap.h"

#include "platform/base/Text.h"
#include "platform/slippy_map/MapDrawing.h"

namespace vusk {

void SlippyMap::SetCenter(Vector2d coords) {
    if (!std::isfinite(coords.x) || !std::isfinite(coords.y)) return;
    coords = {std::clamp(coords.x, -Mercator::MaxLatitude, Mercator::MaxLatitude),
              Mercator::WrapLongitude(coords.y)};
    // `exchange` gives the old centre, so setting the same one again raises no event.
    if (std::exchange(center, coords) == coords) return;
    projectedCenter = TilePosition(0);
    OnChangePosition();
    OnMapUpdated();
}

void SlippyMap::SetTilePosition(TilePoint point, int level) {
    SetCenter(Mercator::ToCoords(point, level));
}

void SlippyMap::SetZoom(float value) {
    if (std::isnan(value)) return;
    value = std::clamp(value, MinZoom, MaxZoom);
    if (std::exchange(zoom, value) == value) return;
    worldSize = ComputeWorldSize();
    OnChangeZoom();
    OnMapUpdated();
}

// At zoom 15.5 the level is 15 and the coefficient 0.75, so the size is that of level 15 divided
// by 0.75. Towards 16 the divisor nears 0.5, which doubles the size and meets the next level
// without a jump.
double SlippyMap::ComputeWorldSize() const {
    return std::ldexp(double{Mercator::TilePixels}, ZoomLevel()) / ZoomCoefficient();
}

Vector3 SlippyMap::CoordsToWorld(Vector2d coords) const {
    return ProjectedToWorld(Mercator::ToTile(coords, 0));
}

Vector3 SlippyMap::ProjectedToWorld(TilePoint projected) const {
    const double east = projected.x - projectedCenter.x;
    // At level 0 the whole earth is one tile wide, so taking off the nearest whole number leaves
    // at most half a turn: 0.9 to the east becomes 0.1 to the west. Projected y grows to the
    // south, hence the swapped difference for z.
    return {(east - std::nearbyint(east)) * worldSize, 0,
            (projectedCenter.y - projected.y) * worldSize};
}

Vector2d SlippyMap::WorldToCoords(Vector3 world) const {
    const Vector2d coords = Mercator::ToCoords(
        {projectedCenter.x + world.x / worldSize, projectedCenter.y - world.z / worldSize}, 0);
    return {coords.x, Mercator::WrapLongitude(coords.y)};
}

void SlippyMap::RegisterProvider(std::string_view name, std::vector<MapType> types) {
    for (MapType& type : types) {
        std::string id = Text::ToLower(fmt::format("{}.{}", name, type.title));
        // A later type with the same id replaces the earlier one. Lookups do not change case, so
        // they need the lower-case id.
        mapTypes[std::move(id)] = std::move(type);
    }
}

MapType* SlippyMap::FindMapType(std::string_view id) {
    const auto found = mapTypes.find(id);
    return found == mapTypes.end() ? nullptr : &found->second;
}

const MapType* SlippyMap::ActiveMapType() const {
    const auto found = mapTypes.find(mapTypeId);
    return found == mapTypes.end() ? nullptr : &found->second;
}

void SlippyMap::SetHeightScale(float value) {
    if (std::exchange(heightScale, value) != value) Redraw();
}

void SlippyMap::SetShowsBuildings(bool value) {
    showsBuildings = value;
    Redraw();
}

void SlippyMap::AddDrawing(MapDrawing& drawing) {
    // Removing it first prevents a second entry, moves the drawing behind the others of its order
    // and asks for the redraw.
    RemoveDrawing(drawing);
    drawings.emplace_back(&drawing);
}

void SlippyMap::RemoveDrawing(const MapDrawing& drawing) {
    std::erase_if(drawings, [&](const auto& known) { return !known || known.Get() == &drawing; });
    Redraw();
}

std::vector<const MapDrawing*> SlippyMap::Drawings() {
    std::vector<const MapDrawing*> living;
    for (const auto& drawing : drawings)
        if (drawing && (showsBuildings || drawing->Order() != DrawOrder::Buildings))
            living.push_back(drawing);
    // Stable, so drawings of equal order keep the order in which they were added.
    std::ranges::stable_sort(living, {}, &MapDrawing::Order);
    return living;
}

bool SlippyMap::TakeRedrawRequest() {
    // A destroyed drawing leaves an empty handle, which is how its going is noticed. This runs
    // before the flag is tested, so both are cleared in one call.
    const bool hasLostAny = std::erase_if(drawings, [](const auto& known) { return !known; }) > 0;
    return std::exchange(isRedrawWanted, false) || hasLostAny;
}

}  // namespace vusk
