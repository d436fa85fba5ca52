#pragma once

#include "map/view/AbstractMapController.h"

namespace vusk {

/// The map controller for `VuskMapboxMap`: its focus is the map's very centre. No scene uses it.
class MapboxMapController final : public AbstractMapController {
public:
    void Focus(Vector2d coords) override;
    Vector2d GetPosition() const override;

    /// Through the map's own directions service; without a route the callback does not run.
    void QueryRoute(const std::vector<Vector2d>& waypoints, PathCallback callback);
};

}  // namespace vusk
