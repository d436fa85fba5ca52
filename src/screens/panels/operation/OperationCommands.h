#pragma once

#include "platform/base/Vectors.h"

namespace vusk {

class SceneOperation;

/// The panel of one operation.
/// Placeholder: there is none in the scene yet.
class OperationCommands {
public:
    void SetSceneOperation(SceneOperation* /*value*/) {}
    void SetIsAnalyzed(bool /*value*/) {}
    void ZoomIn(Vector2d /*coords*/, float /*zoomFactor*/) {}
};

}  // namespace vusk
