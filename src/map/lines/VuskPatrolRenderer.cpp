/*
 * Shows a patrol route one leg at a time, so that stretches driven in both directions don't cover
 * each other. `ComputeSubpaths` cuts the route and must come first; until then `Update` does
 * nothing. In each frame the progress along the whole route selects the leg, and its share of that
 * leg moves the line's start. The progress is the unit's or, without a unit, that of a repeating
 * preview.
 */
#include "map/lines/VuskPatrolRenderer.h"

#include "foundation/config/assets/UnitsConfig.h"
#include "foundation/util/CoroutineTools.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

constexpr double PreviewDuration = 5;
constexpr float FadeInDuration = 1;

}  // namespace

void VuskPatrolRenderer::ComputeSubpaths(const std::vector<Vector2d>& fullPath) {
    if (fullPath.size() < 2)
        return Log::Warning(
            "Path has less than 2 waypoints. Cannot set as valid path for patrol renderer.");

    subpaths.clear();
    double total = 0;
    for (auto start = fullPath.begin(), point = start + 1; point != fullPath.end(); ++point) {
        const bool isLast = point + 1 == fullPath.end();
        // Cuts where the route turns back on itself, where it touches its first point again, and
        // at its end. A-B-C-B-A becomes A-B-C and C-B-A. `isLast` must be tested first, as
        // `point[1]` would lie past the end.
        if (!isLast && point[-1] != point[1] && *point != fullPath.front()) continue;
        Subpath& leg = subpaths.emplace_back();
        // The point at the cut belongs to both legs, so a leg has at least the two points
        // `SetPath` asks for.
        leg.path.assign(std::exchange(start, point), point + 1);
        leg.lengthInMeters = LengthOf(leg.path);
        total += leg.lengthInMeters;
    }

    double covered = 0;
    for (Subpath& leg : subpaths) {
        // Legs of 300 m and 100 m get the shares 0.75 and 0.25 and start at 0 and 0.75.
        leg.relativeLength = total > 0 ? leg.lengthInMeters / total : 0;
        leg.relativeStart = covered;
        covered += leg.relativeLength;
    }
    StartSubpath(0);
}

void VuskPatrolRenderer::StartSubpath(int index) {
    if (subpaths.empty()) return;
    // Must be set before `SetPath`, which calls `UpdatePathPosition` and so reads the index.
    // Counting past the last leg wraps to the first.
    subpathIndex = index % static_cast<int>(subpaths.size());
    SetPath(subpaths[subpathIndex].path);
}

void VuskPatrolRenderer::DoColorFadeIn() {
    StartRoutine(
        CoroutineTools::FromToLerpCoroutineGameTime(0, 1, FadeInDuration, 0, [this](float alpha) {
            // Looked up at each step, since the unit's data may change during the fade.
            if (const UnitTypeConfig* config = UnitConfig())
                SetColors({config->pathColor.WithAlpha(alpha),
                           config->pathColorShadow.WithAlpha(alpha),
                           config->mainColor.WithAlpha(alpha)});
        }));
}

void VuskPatrolRenderer::Update() {
    if (subpaths.empty()) return;
    if (!sceneUnit) progress += Time::Delta() / PreviewDuration;
    AdvanceBuildUp();
    if (progress > 1) {
        progress = 0;
        StartSubpath(0);
    }
    FollowProgress();
    UpdatePathPosition();
}

void VuskPatrolRenderer::FollowProgress() {
    // One pass at most: at the very end of the route no leg is left to run.
    const int count = static_cast<int>(subpaths.size());
    // Starts at the current leg and wraps round, so a route begun anew is followed too. In the
    // example above, an overall progress of 0.8 is past leg 0 and lies at 0.2 of leg 1.
    for (int ahead = 0; ahead < count; ++ahead) {
        const double share = ProgressOn((subpathIndex + ahead) % count);
        if (share < 0 || share >= 1) continue;
        if (ahead > 0) StartSubpath(subpathIndex + ahead);
        return;
    }
}

double VuskPatrolRenderer::ProgressOn(int index) const {
    const Subpath& leg = subpaths[index];
    // A leg without length counts as finished, which skips it and avoids dividing by zero.
    if (leg.relativeLength <= 0) return 1;
    return ((sceneUnit ? UnitProgress() : progress) - leg.relativeStart) / leg.relativeLength;
}

void VuskPatrolRenderer::UpdatePathPosition() {
    if (subpaths.empty()) return;
    const double meters = ProgressOn(subpathIndex) * PathLengthMeters();
    ConsumeUpTo(meters, sceneUnit ? sceneUnit->Coords() : PointAt(meters));
}

}  // namespace vusk
