#pragma once

#include "map/lines/VuskLineRenderer.h"

namespace vusk {

/// The line of a patrol, one leg at a time. Without a unit it is a preview, along which a point
/// runs by itself.
class VuskPatrolRenderer final : public VuskLineRenderer {
public:
    /// One leg, with both of its ends. The relative values are shares of the whole route.
    struct Subpath {
        std::vector<Vector2d> path;
        double lengthInMeters = 0;
        double relativeLength = 0;
        double relativeStart = 0;
    };

    /// Splits the route wherever it turns round or passes its start, and shows the first leg.
    void ComputeSubpaths(const std::vector<Vector2d>& fullPath);
    /// After the last leg comes the first.
    void StartSubpath(int index);
    void DoColorFadeIn();

    const std::vector<Subpath>& Subpaths() const { return subpaths; }
    int SubpathIndex() const { return subpathIndex; }

private:
    void Update() override;
    void UpdatePathPosition() override;
    /// From 0 at the start of that leg to 1 at its end.
    double ProgressOn(int index) const;
    void FollowProgress();

    std::vector<Subpath> subpaths;
    int subpathIndex = 0;
    /// The preview's, along the whole route.
    double progress = 0;
};

}  // namespace vusk
