#pragma once

#include "platform/base/Vectors.h"

namespace vusk {

class SceneHotspot;

/// The panel of one hotspot.
/// Placeholder: there is none in the scene yet.
class HotspotCommands {
public:
    void SetSceneHotspot(SceneHotspot* /*value*/) {}
    void ZoomIn(Vector2d /*coords*/, float /*zoomFactor*/) {}
};

}  // namespace vusk
