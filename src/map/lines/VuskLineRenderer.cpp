/*
 * Draws a path as a line on a shadow with a marker at each end, and keeps track of how much of it
 * is visible. `SetPath` prepares the points and their distances from the start. After that a
 * subclass calls `AdvanceBuildUp` and `ConsumeUpTo`, which note numbers and ask for a repaint. The
 * drawing hooks then work out the visible stretch from those numbers. Colours take a separate
 * route, from the unit's config through `SetColors`, where the current opacity is applied.
 */
#include "map/lines/VuskLineRenderer.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/engine/Time.h"
#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/SlippyMap.h"
#include "state/records/PlayerUnit.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

constexpr double BuildUpDuration = 0.5;
constexpr double BaseLineWidthFactor = 7;
// Against the line's 7 this leaves 1.5 of shadow on either side, before scaling by zoom.
constexpr double ShadowLineWidthFactor = 10;
/// A marker's radius in map units, but never less than the line is wide nor more than twice that.
constexpr double EndPointsScale = 20;
constexpr int LengthDecimals = 2;

}  // namespace

void VuskLineRenderer::Awake() {
    gameController->OnBuildingSpawnModeChanged.Subscribe(this, [this](bool active, const auto&) {
        isHiddenForSpawnMode = active;
        map->Redraw();
    });
    // A zoom change sets the alpha factor anew, so a value from `SetAlphaFactor` or
    // `SetTransparent` holds until then.
    vuskMap->OnChangeZoom.Subscribe(this, &VuskLineRenderer::EvaluateTransparency);
}

void VuskLineRenderer::OnEnable() {
    map->AddDrawing(lines);
    map->AddDrawing(markers);
}

void VuskLineRenderer::OnDisable() {
    map->RemoveDrawing(lines);
    map->RemoveDrawing(markers);
}

void VuskLineRenderer::SetSceneUnit(SceneUnit* unit) {
    sceneUnit = unit;
    SetUnitsData(unit ? unit->playerUnit->GetData() : nullptr);
}

void VuskLineRenderer::SetUnitsData(const UnitsData* data) {
    // The config is kept as a plain pointer and must outlive its use here; `data` itself is not
    // kept. Without a config `UpdateUI` does nothing, and the last colours stay.
    unitConfig = data ? gameConfig->unitsConfig.FindConfig(data->buildingtype) : nullptr;
    UpdateUI();
}

void VuskLineRenderer::SetAlphaFactor(float value) {
    alphaFactor = value;
    UpdateUI();
}

void VuskLineRenderer::EvaluateTransparency() {
    SetAlphaFactor(curveAlphaForZoom.Evaluate(vuskMap->Zoom()));
}

void VuskLineRenderer::SetTransparent(bool value) {
    if (value) SetAlphaFactor(0);
    else EvaluateTransparency();
}

void VuskLineRenderer::UpdateUI() {
    if (unitConfig)
        SetColors({unitConfig->pathColor, unitConfig->pathColorShadow, unitConfig->mainColor});
}

void VuskLineRenderer::SetColors(const Colors& opaque) {
    colors = opaque;
    // Expects colours without the factor. Handing the result of `GetColors` back in would apply it
    // twice: a factor of 0.5 would end up as 0.25.
    for (Color* color : {&colors.line, &colors.shadow, &colors.markers}) color->a *= alphaFactor;
    map->Redraw();
}

void VuskLineRenderer::SetPath(const std::vector<Vector2d>& newPath) {
    // A refused path leaves the old one in place, along with its progress.
    if (newPath.size() < 2)
        return Log::Warning(
            "Path has less than 2 waypoints. Cannot set as valid path for line renderer.");

    path = newPath;
    projected.clear();
    for (const Vector2d& coords : path) projected.push_back(Mercator::ToTile(coords, 0));
    // `projected` and `metersAt` run parallel to `path`. Legs of 100 m and 50 m give {0, 100,
    // 150}.
    metersAt = {0};
    for (std::size_t i = 1; i < path.size(); ++i)
        metersAt.push_back(metersAt.back() + vuskMap->GetDistanceInMeters(path[i - 1], path[i]));
    pathLengthMeters = Math::Round(metersAt.back(), LengthDecimals);

    buildUpProgress = 0;
    // Puts the head at the start first, because an override of `UpdatePathPosition` may leave it
    // alone when there is no unit. The override may also call `PointAt` or `PathLengthMeters`, so
    // the path and its distances must be complete by now.
    ConsumeUpTo(0, path.front());
    UpdatePathPosition();
}

double VuskLineRenderer::LengthOf(std::span<const Vector2d> points) const {
    double meters = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        meters += vuskMap->GetDistanceInMeters(points[i - 1], points[i]);
    return Math::Round(meters, LengthDecimals);
}

double VuskLineRenderer::UnitProgress() const {
    // Needs a unit; callers check `sceneUnit` first.
    return sceneUnit->playerUnit->normalizedPathProgress;
}

int VuskLineRenderer::GetSegmentIndexFromPathProgress(double absoluteProgress) const {
    // Finds the first point beyond the distance; the segment starts one point earlier. With {0,
    // 100, 150}, 99 gives 0 and 100 gives 1, while 150 finds no such point and gives 0. A negative
    // distance is raised to 0.
    const auto end = std::ranges::upper_bound(metersAt, absoluteProgress);
    return end == metersAt.end() ? 0 : std::max(static_cast<int>(end - metersAt.begin()) - 1, 0);
}

Vector2d VuskLineRenderer::PointAt(double meters) const {
    // The end must be handled first, since the index falls back to 0 there. For distances from 0
    // up, the segment found has a length above zero, even if the path repeats a point. With {0,
    // 100, 150}, 125 lies halfway along segment 1.
    if (meters >= metersAt.back()) return path.back();
    const int i = GetSegmentIndexFromPathProgress(meters);
    return path[i] +
           (path[i + 1] - path[i]) * Math::InverseLerp(metersAt[i], metersAt[i + 1], meters);
}

void VuskLineRenderer::AdvanceBuildUp() {
    // Once the line is fully grown this stops asking for repaints. The last step may overshoot 1,
    // which `VisibleStretch` caps.
    if (buildUpProgress >= 1) return;
    buildUpProgress += Time::Delta() / BuildUpDuration;
    map->Redraw();
}

void VuskLineRenderer::ConsumeUpTo(double meters, Vector2d coords) {
    travelledMeters = meters;
    head = coords;
    map->Redraw();
}

std::optional<VuskLineRenderer::Stretch> VuskLineRenderer::VisibleStretch() const {
    if (path.empty()) return std::nullopt;
    const double front = metersAt.back() * std::min(buildUpProgress, 1.0);
    // Progress is measured against the rounded length, which may be a little below the exact sum.
    // At 150 m travelled of 150.004 m the line counts as used up, with no sliver left over.
    if (travelledMeters >= std::min(front, pathLengthMeters)) return std::nullopt;

    const int begin = GetSegmentIndexFromPathProgress(travelledMeters) + 1;
    // Stops at the first point at or beyond the front, which never lies past the last point. With
    // {0, 100, 150}, 20 m travelled and the front at 120 m, the range is [1, 2): point 1, then the
    // front.
    int end = begin;
    while (metersAt[end] < front) ++end;
    return Stretch{begin, end, PointAt(front)};
}

std::vector<Vector2d> VuskLineRenderer::VisiblePath() const {
    const auto stretch = VisibleStretch();
    if (!stretch) return {};
    std::vector<Vector2d> points{head};
    points.insert(points.end(), path.begin() + stretch->begin, path.begin() + stretch->end);
    points.push_back(stretch->front);
    return points;
}

bool VuskLineRenderer::IsShown() const {
    // An opacity of 0, as the curve gives at zoom 10.5, skips the drawing altogether.
    return !path.empty() && !isHiddenForSpawnMode && alphaFactor > 0;
}

void VuskLineRenderer::DrawLines(GroundPainter& painter) const {
    if (!IsShown()) return;
    const auto stretch = VisibleStretch();
    if (!stretch) return;
    // The points between the ends were projected when the path was set; only the ends move.
    std::vector<Vector3> points{map->CoordsToWorld(head)};
    for (int i = stretch->begin; i < stretch->end; ++i)
        points.push_back(map->ProjectedToWorld(projected[i]));
    points.push_back(map->CoordsToWorld(stretch->front));

    const double scale = curveScaleForZoom.Evaluate(vuskMap->Zoom());
    // The shadow goes first so that the line covers its middle.
    painter.DrawLine(points, scale * ShadowLineWidthFactor, colors.shadow);
    painter.DrawLine(points, scale * BaseLineWidthFactor, colors.line);
}

void VuskLineRenderer::DrawMarkers(GroundPainter& painter) const {
    if (!IsShown()) return;
    // The markers don't depend on the visible stretch, so they remain when the line is used up.
    // The start marker comes second and lies on top where the two meet.
    DrawMarker(painter, path.back());
    DrawStartMarker(painter, head);
}

void VuskLineRenderer::DrawStartMarker(GroundPainter& painter, Vector2d coords) const {
    DrawMarker(painter, coords);
}

void VuskLineRenderer::DrawMarker(GroundPainter& painter, Vector2d coords) const {
    constexpr double EyeShare = 0.45;
    const Vector3 center = vuskMap->GeoToWorldPosition(coords);
    painter.FillCircle(center, MarkerRadius(), colors.markers);
    painter.FillCircle(center, MarkerRadius() * EyeShare, {1, 1, 1, colors.markers.a});
}

double VuskLineRenderer::MarkerRadius() const {
    const double lineWidth = curveScaleForZoom.Evaluate(vuskMap->Zoom()) * ShadowLineWidthFactor;
    // At zoom 16 the shadow is 10 wide, so the radius stays between 10 and 20: a map scale of 0.8
    // gives 16, and 0.3 is raised from 6 to 10.
    return std::clamp(EndPointsScale * vuskMap->MapScale(), lineWidth, 2 * lineWidth);
}

}  // namespace vusk
