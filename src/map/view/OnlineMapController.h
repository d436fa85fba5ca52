#pragma once

#include <optional>

#include "map/view/AbstractMapController.h"

namespace vusk {

/// The map controller in use. It focuses a little above the middle of the screen, clear of the
/// panels that rise from the bottom.
class OnlineMapController final : public AbstractMapController {
public:
    void UpdateCamTilt() override;
    void Focus(Vector2d coords) override;
    Vector2d GetPosition() const override;

    /// Grows a building out of the ground, from the next frame on. Answers that it may be shown.
    bool OnShowBuilding(Behaviour& building, std::function<void(float)> setScaleY);

    /// Logs the turn-by-turn directions from the first to the last waypoint, and answers no points.
    static void QueryDirections(const Owner* owner, const std::vector<Vector2d>& waypoints,
                                PathCallback callback);

private:
    /// The camera as it was fitted to the screen, before any zoom curve.
    struct CamBase {
        double distance = 0;
        double size = 0;
    };

    void Start() override;
    void TakeCamBase();
    Vector2d FocusOffset() const;

    std::optional<CamBase> camBase;
    AnimationCurve camDistanceCurve{{0, 0.65}};
    AnimationCurve camOrthoSizeCurve{{0, 0.6}};
    /// In degrees. Level below the usual zoom, so that zooming in from afar keeps its target.
    AnimationCurve curveFocusLatitudeOffsetByZoom = AnimationCurve::Linear(
        {{16, -0.0008}, {17, -0.0005}, {18, -0.00028}, {19, -0.00014}, {20, -0.00007}});
};

}  // namespace vusk
