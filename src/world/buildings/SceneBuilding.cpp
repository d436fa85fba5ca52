/*
 * Paints a building's plot and its locked area onto the map and answers clicks on that area. Awake
 * creates the collider, which Start then hides and subscribes to. Zoom changes and two animations
 * write separate scales, and LockedAreaRadius multiplies them. Drawing and hit testing both use
 * that radius, so the area that can be touched matches the visible disc even during an animation.
 */
#include "world/buildings/SceneBuilding.h"

#include "core/audio/AudioController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CoroutineTools.h"
#include "map/view/IVuskMap.h"
#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/SlippyMap.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/labels/BuildingLabel.h"
#include "ui/labels/LabelFactory.h"
#include "world/buildings/SceneBuildingCollider.h"

namespace vusk {
namespace {

// Together with `DiscRadius` this makes the resting radius 4.5 * 35 = 157.5 times the map scale.
constexpr double LockedAreaMapUnits = 35;
/// The disc's radius at a scale of 1.
constexpr double DiscRadius = 4.5;
constexpr float DiscAlpha = 0.3F;
/// The inner part is painted twice, which leaves a lighter rim.
constexpr double DiscCoreShare = 0.92;
/// In world units, at a picture scale of 1.
constexpr double PlotRadius = 16;
constexpr float PlotAlpha = 0.45F;
constexpr float DurationBuildingPreviewScale = 0.2F;
constexpr float DurationBump = 0.5F;

}  // namespace

void SceneBuilding::Awake() {
    // The test reads the position and radius anew on each call, so the area follows a building
    // that is moved or animated.
    colliderLockedArea = &Spawn<SceneBuildingCollider>([this](Vector3 point) {
        return (point - vuskMap->GeoToWorldPosition(Coords())).Length() <= LockedAreaRadius();
    });
    colliderLockedArea->SetActive(false);
}

void SceneBuilding::Start() {
    if (LabelFactory* factory = GetLabelFactory()) SetLabel(factory->Create(playerBuilding));
    SetIsLockedAreaVisible(false);
    if (const UnitTypeConfig* config = gameConfig->unitsConfig.FindConfig(GetBuildingType()))
        color = config->mainColor;

    vuskMap->OnChangeZoom.Subscribe(this, &SceneBuilding::OnChangeZoom);
    colliderLockedArea->OnClick.Subscribe(this, &SceneBuilding::OnClickLockedArea);
    // Called by hand once, as the scales would otherwise stay at 1 until the next zoom change.
    OnChangeZoom();
    map->AddDrawing(drawing);
}

void SceneBuilding::OnDestroy() {
    SceneObject::OnDestroy();
    // The hook's callback captures `this`, so the map must let go of it before the object is gone.
    map->RemoveDrawing(drawing);
    if (!colliderLockedArea) return;
    colliderLockedArea->SetActive(false);
    colliderLockedArea->Destroy();
}

void SceneBuilding::SetIsLockedAreaVisible(bool value) {
    // The fade starts only when the area was hidden, so repeated calls with true don't restart it.
    // Hiding takes effect at once.
    if (value && !isLockedAreaVisible) {
        fadeAnimation.Stop();
        fadeAnimation = Animate(fadeScale, curveFadeIn, DurationBuildingPreviewScale);
    }
    isLockedAreaVisible = value;
    colliderLockedArea->SetActive(value);
    map->Redraw();
}

double SceneBuilding::LockedAreaRadius() const {
    return DiscRadius * lockAreaScale * fadeScale * bumpScale;
}

void SceneBuilding::OnChangeZoom() {
    lockAreaScale = vuskMap->MapScale() * LockedAreaMapUnits;
    // The curve is linear between its points: zoom 12 gives 0, zoom 14 gives 0.5 and so a plot
    // radius of 8, zoom 16 gives the full 16.
    pictureScale = curveScaleByZoom.Evaluate(vuskMap->Zoom());
}

void SceneBuilding::OnClickLockedArea() {
    // Two routines must not write `bumpScale` at once, so a quick second click restarts the bump.
    bumpAnimation.Stop();
    bumpAnimation = Animate(bumpScale, curveLockedAreaBump, DurationBump);
    audioController->Play(Clips::DefaultError);
    animationCanvas->TextInvalidSpawnPosition(
        AnimationCanvas::InvalidPositionReason::TooCloseToOtherBuilding);
}

// The routine keeps a reference to `scale` after this call returns, so it has to be a member and
// never a local variable.
RoutineHandle SceneBuilding::Animate(float& scale, const AnimationCurve& curve, float seconds) {
    return StartRoutine(CoroutineTools::FromToLerpCoroutineGameTime(
        0, 1, seconds, 0,
        [this, &scale, &curve](float progress) {
            scale = curve.Evaluate(progress);
            map->Redraw();
        },
        [&scale] { scale = 1; }));
}

void SceneBuilding::Draw(GroundPainter& painter) const {
    const Vector3 center = vuskMap->GeoToWorldPosition(Coords());
    const double plotRadius = PlotRadius * pictureScale;
    // Grown by the larger radius, because a building whose centre is just off the screen can still
    // reach into view.
    if (!painter.Visible().Grown(std::max(plotRadius, LockedAreaRadius())).Contains(center)) return;

    if (isLockedAreaVisible) {
        painter.FillCircle(center, LockedAreaRadius(), color.WithAlpha(DiscAlpha));
        // With ordinary alpha blending the core covers 1 - 0.7 * 0.7 = 0.51, against 0.3 at the
        // rim.
        painter.FillCircle(center, LockedAreaRadius() * DiscCoreShare, color.WithAlpha(DiscAlpha));
    }
    if (plotRadius > 0) painter.FillCircle(center, plotRadius, color.WithAlpha(PlotAlpha));
}

}  // namespace vusk
