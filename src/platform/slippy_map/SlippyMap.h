#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/slippy_map/Mercator.h"

namespace vusk {

class MapDrawing;

/// One look of a tile service.
struct MapType {
    std::string title;
    /// "{z}", "{x}" and "{y}" are filled in for each tile.
    std::string urlWithLabels;
    /// Shows where there is no tile yet, and is the colour of the fog.
    Color background = Color::FromRgb(0xECE8E0);
};

/// Haze that swallows the ground between two distances from the camera.
struct MapFog {
    bool isEnabled = false;
    double startDistance = 0;
    double endDistance = 0;

    bool operator==(const MapFog&) const = default;
};

/// The tiled map: which part of the earth it shows, in which look, and what is drawn on it. It is
/// state only; `MapSurface` makes the picture.
///
/// The map is the world's x-z plane, with x to the east, z to the north and its centre at the
/// origin. At a whole zoom a world unit is one pixel of that level's tiles.
class SlippyMap : public Behaviour {
public:
    static constexpr float MinZoom = 3;
    static constexpr float MaxZoom = 20;

    /// As (latitude, longitude), like all coordinates here.
    Vector2d Center() const { return center; }
    void SetCenter(Vector2d coords);
    TilePoint TilePosition(int level) const { return Mercator::ToTile(center, level); }
    void SetTilePosition(TilePoint point, int level);

    float Zoom() const { return zoom; }
    void SetZoom(float value);
    int ZoomLevel() const { return static_cast<int>(zoom); }
    /// Tiles of `ZoomLevel` are drawn at their size divided by this: 1 down to 0.5.
    float ZoomCoefficient() const { return 1 - 0.5F * (zoom - static_cast<float>(ZoomLevel())); }
    /// The length of the equator in world units.
    double WorldSize() const { return worldSize; }

    /// Takes the shorter way round the earth from the centre.
    Vector3 CoordsToWorld(Vector2d coords) const;
    /// For a place that was projected once, with `Mercator::ToTile` at level 0.
    Vector3 ProjectedToWorld(TilePoint projected) const;
    Vector2d WorldToCoords(Vector3 world) const;

    /// Its types are then known as "provider.title", in lower case.
    void RegisterProvider(std::string_view name, std::vector<MapType> types);
    /// Null for an unknown id.
    MapType* FindMapType(std::string_view id);
    const MapType* ActiveMapType() const;
    const std::string& MapTypeId() const { return mapTypeId; }
    void SetMapType(std::string id) { mapTypeId = std::move(id); }

    const MapFog& Fog() const { return fog; }
    void SetFog(MapFog value) { fog = value; }

    /// Stretches whatever stands on the map, such as buildings, upwards.
    float HeightScale() const { return heightScale; }
    void SetHeightScale(float value);
    /// Switches the drawings of `DrawOrder::Buildings`.
    void SetShowsBuildings(bool value);

    /// It stays on the map until it is removed or destroyed.
    void AddDrawing(MapDrawing& drawing);
    void RemoveDrawing(const MapDrawing& drawing);
    /// From the bottom to the top.
    std::vector<const MapDrawing*> Drawings();
    /// To be called when a drawing would look different. Moving the map redraws by itself.
    void Redraw() { isRedrawWanted = true; }
    /// Whether any drawing changed, came or went since the last call.
    bool TakeRedrawRequest();

    /// In the map's first frame.
    Event<> OnStart;
    Event<> OnChangePosition;
    Event<> OnChangeZoom;
    /// After either of the two above.
    Event<> OnMapUpdated;

private:
    void Start() override { OnStart(); }
    double ComputeWorldSize() const;

    Vector2d center;
    TilePoint projectedCenter{0.5, 0.5};
    float zoom = 15;
    double worldSize = ComputeWorldSize();
    std::map<std::string, MapType, std::less<>> mapTypes;
    std::string mapTypeId;
    MapFog fog;
    float heightScale = 1;
    bool showsBuildings = true;
    std::vector<Handle<MapDrawing>> drawings;
    bool isRedrawWanted = false;
};

}  // namespace vusk
