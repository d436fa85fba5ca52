#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "platform/slippy_map/MapCamera.h"

namespace vusk {

/// Gives the rest of the scene its camera. `Inject<MapCamera>` reaches the same one.
class CameraController final : public Behaviour {
public:
    MapCamera& Cam() const { return *cam; }

private:
    Inject<MapCamera> cam;
};

}  // namespace vusk
