/*
 * Keeps a fixed set of highlight tiles in step with the places chosen in the main view. Once the
 * game has loaded, changes to the chosen places, the candidate or the spawn mode lead to
 * `UpdatePreview`, which rewrites the tiles and asks the map for a redraw. The map then calls
 * `Draw` through the hook, which reads the tiles and changes nothing.
 */
#include "map/areas/PlaceAreasGridPreview.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridCanvas.h"
#include "map/grid/GridController.h"
#include "map/grid/GridDrawing.h"
#include "platform/slippy_map/SlippyMap.h"
#include "screens/main/MainView.h"

namespace vusk {
namespace {

constexpr Color ColorSpawnPreview = Color::FromRgb(0x1FB954);

}  // namespace

void PlaceAreasGridPreview::Start() {
    slippyMap->AddDrawing(drawing);
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] { Subscribe(); });
}

void PlaceAreasGridPreview::Subscribe() {
    MainView* mainView = gameController->GetMainView();
    if (!mainView) return;
    const auto update = &PlaceAreasGridPreview::UpdatePreview;
    mainView->OnAreaCoordsChanged.Subscribe(this, update);
    mainView->OnNewAreaLocationChanged.Subscribe(this, update);
    playAreasController->OnAreaSpawnModeChanged.Subscribe(this, update);
}

void PlaceAreasGridPreview::UpdatePreview() {
    const MainView& mainView = *gameController->GetMainView();
    std::vector<Vector2d> locations;
    for (const auto& chosen : mainView.AreaLocations()) locations.push_back(chosen.Coords());
    // The candidate counts only while another area fits: with a limit of 3 and 3 places chosen it
    // is left out.
    if (const auto candidate = mainView.NewAreaLocation();
        candidate && std::ssize(locations) < gameConfig->MaxPlayAreas())
        locations.push_back(*candidate);

    for (std::size_t i = 0; i < TileCount; ++i) {
        SpawnPreviewGridTile& tile = tilesAreaPreview[i];
        // Every tile is rewritten, so highlights of dropped places go out. Two places in spawn
        // mode light tiles 0 and 1; outside that mode none is lit.
        tile.isActive = i < locations.size() && playAreasController->IsAreaSpawnMode();
        if (tile.isActive) tile.cellPos = gridController->ToCellPosition(locations[i]);
    }
    gridController->Drawing().SetSpawnPreviewColor(ColorSpawnPreview);
    slippyMap->Redraw();
}

void PlaceAreasGridPreview::Draw(GroundPainter& painter) const {
    GridCanvas canvas(painter, *map);
    for (const SpawnPreviewGridTile& tile : tilesAreaPreview)
        tile.Draw(canvas, gridController->Drawing().SpawnPreviewColor());
}

}  // namespace vusk
