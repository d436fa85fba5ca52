/*
 * Paints the grid and holds what affects its look: colours, switches, the building preview and the
 * prepared border tiles. The setters ask the map for a new picture when a value really changes,
 * and `Draw` later reads that state without altering it. `GridController` supplies the cells and
 * calls `RebuildBorderTiles` in each completed build. Map movement comes in through
 * `UpdateGridPositionAndScale`, which also decides whether running border tiles replace the normal
 * ones.
 */
#include "map/grid/GridDrawing.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CoroutineTools.h"
#include "map/geo/MapMath.h"
#include "map/grid/GridCanvas.h"
#include "map/grid/GridController.h"
#include "map/view/MapStyleController.h"
#include "platform/base/Math.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/slippy_map/SlippyMap.h"
#include "state/SaveGame.h"
#include "tutorial/Tutorial3Controller.h"

namespace vusk {
namespace {

constexpr GridColors GridColorsLight{Color::FromRgb(0x4A5872), Color::FromRgb(0x75829B, 0.2F),
                                     Color::FromRgb(0x3A5684), Color::FromRgb(0x2B4570)};
constexpr GridColors GridColorsDark{Color::FromRgb(0x000000), Color::FromRgb(0x05070C, 0.2F),
                                    Color::FromRgb(0xA9C4F0), Color::FromRgb(0xB9D2FA)};
constexpr GridColors GridColorsSattelite{Color::FromRgb(0x050A14), Color::FromRgb(0x1C2433, 0.2F),
                                         Color::FromRgb(0xFFFFFF), Color::FromRgb(0xFFFFFF)};

/// Of the fine lines at their full alpha.
constexpr float InnerLineOpacity = 0.55F;
constexpr float UndiscoveredLineOpacity = 0.3F;

constexpr float DurationBuildingPreviewScale = 0.35F;
/// In metres.
constexpr double DistanceForRunningTiles = 100'000;
// Further out, no lines are drawn for undiscovered cells.
constexpr float MinUndiscoveredZoom = 14;
constexpr int MaxUndiscoveredPositions = 300;

/// Swells a little beyond its size and settles.
AnimationCurve BuildingPreviewScaleCurve() {
    return {{0, 0, 3, 3}, {0.65, 1.12}, {1, 1}};
}

double DistanceToHome(const SaveGame& saveGame, Vector2d coords) {
    // Starting from the start location gives a result even without buildings or areas.
    double nearest = MapMath::Distance(coords, saveGame.startLocation);
    for (const auto& building : saveGame.buildings)
        nearest = std::min(nearest, MapMath::Distance(coords, building->coords));
    for (const auto& area : saveGame.areas)
        nearest = std::min(nearest, MapMath::Distance(coords, area->coords));
    return nearest;
}

}  // namespace

GridDrawing::GridDrawing(GridController& grid) : MapDrawing(DrawOrder::Grid), grid(grid) {}

void GridDrawing::Initialize() {
    slippyMap->AddDrawing(*this);
    mapStyleController->OnChangeMapStyle.Subscribe(this, &GridDrawing::UpdateColorsForMapStyle);
    // Takes over the current style at once instead of waiting for the first change.
    UpdateColorsForMapStyle();
}

template <class T>
void GridDrawing::Change(T& member, T value) {
    // `exchange` stores the new value and returns the old one, so setting the same value again
    // costs no redraw.
    if (std::exchange(member, value) != value) slippyMap->Redraw();
}

void GridDrawing::SetAlpha(float value) {
    // Kept apart from `colors` because a change of map style replaces that whole set;
    // `UpdateColorsForMapStyle` then puts this value back.
    alpha = value;
    Change(colors.colorGridInner.a, value);
}

void GridDrawing::SetBorderAlpha(float value) {
    Change(colors.colorUndiscoveredBg.a, value);
}

void GridDrawing::SetBorderStripesAlpha(float value) {
    Change(colors.colorUndiscoveredStripes.a, value);
}

void GridDrawing::SetSpawnPreviewColor(Color color) {
    Change(spawnPreviewColor, color);
}

void GridDrawing::SetIsGridEnabled(bool value) {
    Change(isGridEnabled, value);
}

void GridDrawing::SetIsBorderEnabled(bool value) {
    Change(isBorderEnabled, value);
}

void GridDrawing::SetIsRunningBorderTiles(bool value) {
    Change(isRunningBorderTiles, value);
}

void GridDrawing::UpdateColorsForMapStyle() {
    switch (mapStyleController->CurrentStyle()) {
    case MapStyle::Sattelite: colors = GridColorsSattelite; break;
    case MapStyle::Dark: colors = GridColorsDark; break;
    case MapStyle::Default: colors = GridColorsLight; break;
    }
    SetAlpha(alpha);
    // Needed besides `SetAlpha`, which requests a redraw only if the inner alpha differs, while
    // the other colours may have changed too.
    slippyMap->Redraw();
}

void GridDrawing::OnSpawnBuildingPreview(BuildingType buildingType, Vector2d coords) {
    tileBuildingPreview.isActive = true;
    // The preview takes the cell that contains the place, not the exact place.
    tileBuildingPreview.cellPos = grid.ToCellPosition(coords);
    // A type without a configuration keeps the colour of the preview before it.
    if (const auto* config = gameConfig->unitsConfig.FindConfig(buildingType))
        SetSpawnPreviewColor(config->mainColor);

    // Otherwise an animation still running for an earlier preview would write to the same scale as
    // the new one.
    previewAnimation.Stop();
    previewAnimation = grid.StartRoutine(CoroutineTools::FromToLerpCoroutineGameTime(
        0, 1, DurationBuildingPreviewScale, 0,
        [this, curve = BuildingPreviewScaleCurve()](float progress) {
            // Progress runs from 0 to 1, but the scale does not stop there: at 0.65 it is 1.12.
            Change(tileBuildingPreview.localScale, curve.Evaluate(progress));
        }));
    grid.UpdateGridPositionAndScale(true);
}

void GridDrawing::ClearSpawnPreview() {
    Change(tileBuildingPreview.isActive, false);
}

// The tiles are worked out here and not for each picture, so this must run again whenever the
// discovered cells change.
void GridDrawing::RebuildBorderTiles() {
    std::vector<CellPosition> positions;
    for (const auto& cell : grid.DiscoveredCells()) positions.push_back(cell->cellPosition);
    borderTiles = BuildBorderTiles(positions);
    slippyMap->Redraw();
}

void GridDrawing::UpdateGridPositionAndScale(const SaveGame& saveGame, bool forceUpdate) {
    const float zoom = map->Zoom();
    const LngLatFloat position = map->CoordsFloat();
    // Zoom and position are each exchanged in a statement of their own, ahead of the return.
    // Joined in one condition, a change of zoom would leave the old position stored and report a
    // movement next time.
    const bool hasZoomed = !Math::Approximately(std::exchange(mapZoomLastFrame, zoom), zoom);
    const bool hasMoved = std::exchange(coordsFloatLastFrame, position) != position;
    if (!forceUpdate && !hasZoomed && !hasMoved) return;

    UpdateRunningBorderTiles(saveGame);
    slippyMap->Redraw();
}

void GridDrawing::UpdateRunningBorderTiles(const SaveGame& saveGame) {
    const Tutorial3Controller* tutorial = Tutorial3Controller::Instance();
    // Needs a running tutorial controller past its first step and a map position more than 100 km
    // from the start, every building and every area.
    SetIsRunningBorderTiles(tutorial && tutorial->HasFinishedFirstStep() &&
                            DistanceToHome(saveGame, map->Coords()) > DistanceForRunningTiles);
}

std::vector<UndiscoveredGridTile> GridDrawing::FindUndiscoveredCells() const {
    if (map->Zoom() < MinUndiscoveredZoom) return {};

    const GroundRect view = VisibleGround(*camera);
    CellPosition first = grid.Grid().WorldToCell({view.minX, 0, view.minZ});
    CellPosition last = grid.Grid().WorldToCell({view.maxX, 0, view.maxZ});
    // A view with too many cells gives up its edges, so that the lines are where the player looks.
    const CellPosition center = grid.Grid().WorldToCell({});
    // Both axes share one reach, so the longer side is cut first. A centred view of 41 by 21 cells
    // has 861; reach 10 leaves 21 by 21, or 441, and the loop ends at reach 8 with 17 by 17, or
    // 289.
    for (int reach = MaxUndiscoveredPositions;
         (last.x - first.x + 1) * (last.z - first.z + 1) > MaxUndiscoveredPositions; --reach) {
        first = {std::max(first.x, center.x - reach), 0, std::max(first.z, center.z - reach)};
        last = {std::min(last.x, center.x + reach), 0, std::min(last.z, center.z + reach)};
    }

    std::vector<UndiscoveredGridTile> tiles;
    for (int x = first.x; x <= last.x; ++x)
        for (int z = first.z; z <= last.z; ++z)
            if (!grid.FindDiscoveredCell({x, 0, z})) tiles.push_back({{x, 0, z}});
    return tiles;
}

// Later calls paint over earlier ones: border shading at the bottom, then the cells, then the
// preview. Running tiles appear even with the grid switched off, and never together with the
// normal border.
void GridDrawing::Draw(GroundPainter& painter) const {
    GridCanvas canvas(painter, *map);
    if (isRunningBorderTiles)
        RunningBorderTile::Draw(canvas, colors.colorUndiscoveredBg,
                                colors.colorUndiscoveredStripes);
    if (!isGridEnabled) return;

    if (isBorderEnabled && !isRunningBorderTiles) DrawBorderTiles(canvas);
    DrawCells(canvas);
    tileBuildingPreview.Draw(canvas, spawnPreviewColor);
}

void GridDrawing::DrawBorderTiles(GridCanvas& canvas) const {
    std::optional<BorderTile> previous;
    // Each tile is a copy, so moving its start does not alter the stored tiles. If the tile before
    // covers columns 2 to 5 and this one 5 to 9 on the same rows, this one is drawn from 6. Only
    // direct successors are compared, so the order of `borderTiles` matters.
    for (BorderTile tile : borderTiles) {
        // The two halves of a gap between rows share a column, which must not be shaded twice.
        if (previous && previous->verticalExtent == tile.verticalExtent &&
            previous->horizontalExtent.end == tile.horizontalExtent.start)
            ++tile.horizontalExtent.start;
        tile.Draw(canvas, colors.colorUndiscoveredBg, colors.colorUndiscoveredStripes);
        previous = tile;
    }
}

void GridDrawing::DrawCells(GridCanvas& canvas) const {
    const bool isSpawnMode = gameController->IsBuildingSpawnMode();
    const Color inner = colors.colorGridInner;

    for (const auto& [position, tile] : grid.LockedCells()) tile.Draw(canvas);
    if (isSpawnMode) {
        // With an inner alpha of 0.5 these lines get 0.15, and those of discovered cells 0.275.
        for (const UndiscoveredGridTile& tile : FindUndiscoveredCells())
            tile.Draw(canvas, inner.WithAlpha(inner.a * UndiscoveredLineOpacity));
    }
    for (const auto& cell : grid.DiscoveredCells())
        cell->gridCell.DrawGround(canvas, isSpawnMode, inner.WithAlpha(inner.a * InnerLineOpacity));
    // A separate pass, because a cell's ground painted after its neighbour's border could cover
    // part of that line.
    for (const auto& cell : grid.DiscoveredCells())
        cell->gridCell.DrawBorders(canvas, canvas.BoldWidth(), colors.colorGridOutline);
}

}  // namespace vusk
