#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "platform/slippy_map/MapDrawing.h"

namespace vusk {

class GameConfig;
class GameController;
class IVuskMap;
class SceneUnit;
class SlippyMap;
struct UnitTypeConfig;
struct UnitsData;

/// A style for a line. No line has one yet.
struct LineRenderConfig {
    Color material;
    float lineWidthMultiplier = 1;
};

/// A unit's way on the map: a coloured line on a wider shadow, with a marker at each end. It grows
/// from its start when it is set and is eaten up behind the unit. A frame only notes how far that
/// has got; the points are worked out when the map is painted.
class VuskLineRenderer : public Behaviour {
public:
    struct Colors {
        Color line;
        Color shadow;
        Color markers;
    };

    /// Also takes the unit's data row.
    void SetSceneUnit(SceneUnit* unit);
    /// The row chooses the colours.
    void SetUnitsData(const UnitsData* data);
    void SetIsEnabled(bool value) { SetActive(value); }

    float AlphaFactor() const { return alphaFactor; }
    void SetAlphaFactor(float value);
    /// Takes the opacity that suits the zoom.
    void EvaluateTransparency();
    void SetTransparent(bool value);
    void UpdateUI();
    const Colors& GetColors() const { return colors; }

    /// Fewer than two points are refused.
    void SetPath(const std::vector<Vector2d>& newPath);
    const std::vector<Vector2d>& Path() const { return path; }
    double PathLengthMeters() const { return pathLengthMeters; }
    /// The segment on which that many metres end; 0 at and beyond the end of the path.
    int GetSegmentIndexFromPathProgress(double absoluteProgress) const;
    /// What there is to see of the path: from the unit to as far as the line has grown.
    std::vector<Vector2d> VisiblePath() const;

protected:
    void Awake() override;

    virtual void UpdatePathPosition() = 0;
    virtual void DrawStartMarker(GroundPainter& painter, Vector2d coords) const;

    void AdvanceBuildUp();
    /// Has the line begin at `coords`, which lie that many metres along the path.
    void ConsumeUpTo(double meters, Vector2d coords);
    Vector2d PointAt(double meters) const;
    double LengthOf(std::span<const Vector2d> points) const;
    double UnitProgress() const;

    /// Null without a data row.
    const UnitTypeConfig* UnitConfig() const { return unitConfig; }
    void SetColors(const Colors& opaque);
    double MarkerRadius() const;

    Inject<IVuskMap> vuskMap;
    Inject<GameController> gameController;
    Inject<SlippyMap> map;

    Handle<SceneUnit> sceneUnit;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The points of the path between the unit and the front of the line: [begin, end), and then
    /// the front itself.
    struct Stretch {
        int begin = 0;
        int end = 0;
        Vector2d front;
    };
    /// None when nothing of the line is left.
    std::optional<Stretch> VisibleStretch() const;

    bool IsShown() const;
    void DrawLines(GroundPainter& painter) const;
    void DrawMarkers(GroundPainter& painter) const;
    void DrawMarker(GroundPainter& painter, Vector2d coords) const;

    Inject<GameConfig> gameConfig;

    const UnitTypeConfig* unitConfig = nullptr;
    Colors colors;
    float alphaFactor = 1;
    bool isHiddenForSpawnMode = false;

    std::vector<Vector2d> path;
    /// Each point of the path on the map's smallest tile, as drawing needs it.
    std::vector<TilePoint> projected;
    std::vector<double> metersAt;  // For each point of the path.
    double pathLengthMeters = 0;
    double buildUpProgress = 1;
    double travelledMeters = 0;
    Vector2d head;

    AnimationCurve curveScaleForZoom = AnimationCurve::Linear({{12, 0.45}, {16, 1}, {19, 2}});
    AnimationCurve curveAlphaForZoom{{10.5, 0}, {13, 1}};
    MapDrawingHook lines{DrawOrder::Lines, [this](GroundPainter& painter) { DrawLines(painter); }};
    MapDrawingHook markers{DrawOrder::LineMarkers,
                           [this](GroundPainter& painter) { DrawMarkers(painter); }};
};

}  // namespace vusk
