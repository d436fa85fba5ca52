#pragma once

#include "platform/base/Log.h"
#include "platform/base/Vectors.h"
#include "platform/engine/Behaviour.h"

namespace vusk {

/// Moves the view of a map that does not handle gestures itself. No scene uses one.
class AbstractCameraMovement : public Behaviour {
public:
    virtual void Focus(Vector2d coords) = 0;
};

/// The one for `VuskOnlineMap`, which handles its gestures itself.
class VuskOnlineMapsCameraMovement final : public AbstractCameraMovement {
public:
    void Focus(Vector2d /*coords*/) override { Log::Error("Focus: Not yet implemented!"); }
};

}  // namespace vusk
