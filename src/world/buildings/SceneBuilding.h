#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/slippy_map/MapDrawing.h"
#include "state/records/PlayerBuilding.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

class AnimationCanvas;
class SceneBuildingCollider;

/// The map object of a `PlayerBuilding`: the plot that its label stands on, and its locked area, a
/// disc on which no building of another type may be placed.
class SceneBuilding : public SceneObject {
public:
    explicit SceneBuilding(std::shared_ptr<PlayerBuilding> record)
        : playerBuilding(std::move(record)) {}

    Vector2d Coords() const override { return playerBuilding->coords; }
    void SetCoords(Vector2d value) override { playerBuilding->coords = value; }
    BuildingType GetBuildingType() const { return playerBuilding->buildingType; }

    bool IsLockedAreaVisible() const { return isLockedAreaVisible; }
    void SetIsLockedAreaVisible(bool value);
    /// In world units, as it is drawn right now.
    double LockedAreaRadius() const;

    const std::shared_ptr<PlayerBuilding> playerBuilding;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnChangeZoom();
    void OnClickLockedArea();
    /// Has `scale` follow the curve, and leaves it at 1.
    RoutineHandle Animate(float& scale, const AnimationCurve& curve, float seconds);
    void Draw(GroundPainter& painter) const;

    Inject<AnimationCanvas> animationCanvas;
    Inject<SlippyMap> map;

    Handle<SceneBuildingCollider> colliderLockedArea;
    bool isLockedAreaVisible = false;
    Color color;
    double lockAreaScale = 1;
    float pictureScale = 1;
    float fadeScale = 1;
    float bumpScale = 1;
    RoutineHandle fadeAnimation;
    RoutineHandle bumpAnimation;

    AnimationCurve curveFadeIn{{0, 0}, {0.7, 1.08}, {1, 1}};
    AnimationCurve curveLockedAreaBump{{0, 1}, {0.25, 1.15}, {0.6, 0.95}, {1, 1}};
    AnimationCurve curveScaleByZoom = AnimationCurve::Linear({{12, 0}, {16, 1}, {19, 2}});
    MapDrawingHook drawing{DrawOrder::Shapes, [this](GroundPainter& painter) { Draw(painter); }};
};

}  // namespace vusk
