#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "platform/slippy_map/MapDrawing.h"
#include "platform/slippy_map/VectorTile.h"
#include "platform/slippy_map/ZoomRange.h"

namespace vusk {

class MapCamera;
class RasterTiles;
class SlippyMap;
class VectorTileLoader;

/// An add-on for developers, in no scene of the game: it writes on the map what kind each place of
/// a vector tile is, whoever loaded that tile.
class VectorLabels final : public Behaviour {
public:
    enum class Language {
        International,
        English,
        Spanish,
        French,
        German,
        Russian,
        Chinese,
        Chinese_simplified,
        Portuguese,
        Arabic,
    };

    /// The text of one feature. It lives while a tile that contains the feature does.
    struct Label {
        std::string text;
        Vector2d coords;
        /// Degrees clockwise from east, within -90 to 90 so that it is never upside down.
        double angle = 0;
        /// It marks a point and faces the camera; others lie on the ground.
        bool alwaysUp = false;
        ZoomRange zoomRange;
        std::set<TileId> owners;
        bool isShown = false;
    };

    /// By the features' ids.
    const std::map<std::uint64_t, Label>& Labels() const { return labels; }

    void CreateLabels(const VectorTile& tile, std::string_view layerName);
    void CreateRoads(const VectorTile& tile);
    /// The property that holds a name in `language`.
    std::string_view GetLanguageKey() const;

    /// Of road names.
    Language language = Language::Russian;
    /// In pixels of a tile.
    float fontSize = 15;

private:
    /// Gives a feature's text and zoom range, or none for a feature that gets no label.
    using Describe = std::function<std::optional<Label>(const VectorTile::Feature&)>;

    void Start() override;

    void OnRasterTileLoaded(TileId tile);
    void OnTileDisposed(TileId tile);
    void AddLabels(const VectorTile& tile, std::string_view layerName, const Describe& describe);
    void UpdateLabels();
    void Draw(GroundPainter& painter) const;

    Inject<MapCamera> camera;
    Inject<RasterTiles> rasterTiles;
    Inject<SlippyMap> map;
    Inject<VectorTileLoader> vectorTiles;

    std::map<std::uint64_t, Label> labels;
    /// The raster tiles that take the labels of the same square with them when they go.
    std::set<TileId> pairedTiles;
    MapDrawingHook labelsContainer{DrawOrder::Text,
                                   [this](GroundPainter& painter) { Draw(painter); }};
};

}  // namespace vusk
