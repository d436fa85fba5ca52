#pragma once

#include "map/lines/VuskLineRenderer.h"

namespace vusk {

/// The line of a unit's route. On the way to an operation a blue light pulses at the unit.
class VuskPathRenderer final : public VuskLineRenderer {
public:
    enum class StartMarker { None, Plain, BlueLight };

    /// Chooses the start marker for the unit's state.
    void CheckUnitState();
    StartMarker GetStartMarker() const { return startMarker; }

private:
    void Start() override;
    void Update() override;
    void UpdatePathPosition() override;
    void DrawStartMarker(GroundPainter& painter, Vector2d coords) const override;

    StartMarker startMarker = StartMarker::Plain;
    bool isTransparentForLoading = false;
    /// Keeps the lights of different units out of step.
    float randomTimeOffset = 0;
    /// One pulse, as a multiple of the marker's radius.
    AnimationCurve moveToCurveAnimation{{0, 1.6}, {0.4, 3.4}, {0.8, 1.6}};
};

}  // namespace vusk
