/*
 * Measures how far the map moves per fixed step while it is touched, and lets it glide on at the
 * mean of the last samples after the release. `FixedUpdate` samples during a touch and otherwise
 * brakes the speed; the glide itself is applied there or in `Update`, depending on
 * `isFixedUpdate`.
 */
#include "map/view/VuskOnlineMapsInertia.h"

#include "platform/engine/Time.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/TileSetControl.h"

namespace vusk {
namespace {

constexpr int Level = 20;
constexpr double TilesAcross = 1 << Level;
constexpr std::size_t MaxSamples = 5;
constexpr double Standstill = 0.001;
constexpr double StepsPerSecond = 60;

}  // namespace

void VuskOnlineMapsInertia::Start() {
    control->OnMapPress.Subscribe(this, &VuskOnlineMapsInertia::OnMapPress);
    control->OnMapRelease.Subscribe(this, &VuskOnlineMapsInertia::OnMapRelease);
}

void VuskOnlineMapsInertia::OnMapPress() {
    previous = Position();
    isInteract = true;
}

void VuskOnlineMapsInertia::OnMapRelease() {
    // With a finger still down the gesture goes on, and so does the sampling.
    if (control->TouchCount() > 0) return;
    isInteract = false;
    speed = {};
    for (const Vector3& sample : samples)
        speed = speed + sample / static_cast<double>(samples.size());
    samples.clear();
}

void VuskOnlineMapsInertia::FixedUpdate() {
    if (isInteract && control->TouchCount() > 0) return Sample();
    isInteract = false;
    if (!IsGliding()) return;
    if (isFixedUpdate) Apply(1);
    speed = speed * friction;
}

void VuskOnlineMapsInertia::Update() {
    // Turns a speed per step into one per frame: a frame of 1/30 second counts as two steps.
    if (!isFixedUpdate && !isInteract && IsGliding()) Apply(StepsPerSecond * Time::Delta());
}

void VuskOnlineMapsInertia::Sample() {
    const Vector3 now = Position();
    Vector3 step = now - std::exchange(previous, now);
    // A centre going from 1048575.5 to 0.5 gives -1048575, which the remainder turns into a step
    // of +1.
    step.x = std::remainder(step.x, TilesAcross);  // Across the date line.
    if (samples.size() == MaxSamples) samples.erase(samples.begin());
    samples.push_back(step);
}

Vector3 VuskOnlineMapsInertia::Position() const {
    const TilePoint center = map->TilePosition(Level);
    return {center.x, center.y, map->Zoom()};
}

bool VuskOnlineMapsInertia::IsGliding() const {
    return speed.x * speed.x + speed.y * speed.y > Standstill || speed.z > Standstill;
}

void VuskOnlineMapsInertia::Apply(double factor) {
    const Vector3 next = Position() + speed * factor;
    map->SetTilePosition({next.x, next.y}, Level);
    map->SetZoom(static_cast<float>(next.z));
}

}  // namespace vusk
