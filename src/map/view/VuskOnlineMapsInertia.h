#pragma once

#include <vector>

#include "platform/base/Vectors.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

class SlippyMap;
class TileSetControl;

/// Lets the map glide on after a drag or a pinch.
class VuskOnlineMapsInertia final : public Behaviour {
public:
    void ResetInertia() { speed = {}; }

    /// What is left of the speed after each fixed step.
    float friction = 0.9F;
    /// Glide on the fixed step instead of every frame.
    bool isFixedUpdate = false;

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void OnMapPress();
    void OnMapRelease();
    void Sample();
    Vector3 Position() const;
    bool IsGliding() const;
    void Apply(double factor);

    Inject<SlippyMap> map;
    Inject<TileSetControl> control;

    bool isInteract = false;
    // In these, x and y count tiles of the finest level and z is the zoom; speeds are per step.
    Vector3 previous;
    std::vector<Vector3> samples;
    Vector3 speed;
};

}  // namespace vusk
