/*
 * Paints the kinds of grid cell onto a `GridCanvas`, which turns a cell position into a rectangle
 * or one of its sides. The tiles hold flags and colours set from outside and change nothing while
 * they draw. A discovered cell takes two passes, the ground and later the borders; both read the
 * same border flags, so its east or north side never gets a fine line and a bold one together.
 */
#include "map/grid/GridTiles.h"

#include "map/grid/GridCanvas.h"

namespace vusk {
namespace {

constexpr Color BuildingAreaTint = Color::FromRgb(0x3CCB6A, 0.16F);
constexpr Color LockedRed = Color::FromRgb(0xF03E36);
constexpr Color LockedGrey = Color::FromRgb(0x7C8494);
constexpr Color PreviewRim = Color::FromRgb(0xFFFFFF);

constexpr float LockedAlphaBase = 0.2F;
constexpr float LockedAlphaStripes = 0.4F;
constexpr float AlphaBlocked = 0.8F;
constexpr float PreviewFillAlpha = 0.4F;
/// Out of placement the lines only hint at the cells.
constexpr float PlayModeLineShare = 0.5F;

/// In map units.
constexpr double LockedStripePeriod = 125;
/// As a share of the cell.
constexpr double BlockedCrossSize = 0.5;

}  // namespace

bool DiscoveredGridTile::HasNeighbour(CardinalDirection direction) const {
    const auto found = neighbours.find(direction);
    // A missing entry and an empty handle both count as no neighbour, whereas `IsBorderCell` goes
    // by the number of entries alone.
    return found != neighbours.end() && found->second;
}

bool DiscoveredGridTile::IsBorderActive(CardinalDirection direction) const {
    return isBorderActive.at(static_cast<std::size_t>(direction));
}

void DiscoveredGridTile::SetBorderActive(CardinalDirection direction, bool value) {
    isBorderActive.at(static_cast<std::size_t>(direction)) = value;
}

void DiscoveredGridTile::DrawGround(GridCanvas& canvas, bool isSpawnMode, Color lineColor) const {
    if (isSpawnMode && isBuildingArea) canvas.Fill(canvas.RectOf(cellPos), BuildingAreaTint);
    // The tint comes before this return, so a locked cell inside the building area is still tinted
    // but gets no fine lines.
    if (isSpawnMode && isLockedByBuilding) return;

    // `lineColor` is a copy, so the caller's colour keeps its alpha: 0.8 is drawn as 0.4 here.
    if (!isSpawnMode) lineColor.a *= PlayModeLineShare;
    // The other two sides are the neighbours' to draw.
    for (const auto side : {CardinalDirection::East, CardinalDirection::North})
        if (!IsBorderActive(side)) canvas.DrawSide(cellPos, side, canvas.FineWidth(), lineColor);
}

void DiscoveredGridTile::DrawBorders(GridCanvas& canvas, double width, Color color) const {
    for (const CardinalDirection side : CardinalDirections)
        if (IsBorderActive(side)) canvas.DrawSide(cellPos, side, width, color);
}

void UndiscoveredGridTile::Draw(GridCanvas& canvas, Color lineColor) const {
    for (const auto side : {CardinalDirection::East, CardinalDirection::North})
        canvas.DrawSide(cellPos, side, canvas.FineWidth(), lineColor);
}

void LockedGridTile::SetIsOtherArea(bool value) {
    isOtherArea = value;
    // Replaces any colour given to `SetColorLocked` before, so a special colour has to be set
    // after this call.
    SetColorLocked(value ? LockedRed : LockedGrey);
}

void LockedGridTile::Draw(GridCanvas& canvas) const {
    const GroundRect rect = canvas.RectOf(cellPos);
    canvas.Fill(rect, colorLocked.WithAlpha(LockedAlphaBase));
    canvas.FillStripes(rect, LockedStripePeriod, colorLocked.WithAlpha(LockedAlphaStripes));
}

void SpawnPreviewGridTile::Draw(GridCanvas& canvas, Color color) const {
    if (!isActive || localScale <= 0) return;
    const GroundRect rect = canvas.RectOf(cellPos, localScale);
    // The fill follows the alpha of `color`: at 0.5 it is drawn with 0.2. The rim keeps its own
    // alpha, and the coloured outline comes last so that it lies on top of the rim.
    canvas.Fill(rect, color.WithAlpha(color.a * PreviewFillAlpha));
    canvas.DrawOutline(rect, canvas.RimWidth(), PreviewRim);
    canvas.DrawOutline(rect, canvas.BoldWidth(), color);
}

void BlockedTileMarker::SetColor(Color value) {
    // The alpha of `value` is dropped in favour of the fixed one.
    color = value.WithAlpha(AlphaBlocked);
}

void BlockedTileMarker::Draw(GridCanvas& canvas) const {
    if (isBlocked) canvas.DrawCross(canvas.RectOf(localIndex, BlockedCrossSize), color);
}

}  // namespace vusk
