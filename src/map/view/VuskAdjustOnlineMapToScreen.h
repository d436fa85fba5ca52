#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class MapCamera;
class Stage;
class TileSetControl;

/// Keeps the map, in whole tiles, as large as the screen, and the camera at the distance for it.
class VuskAdjustOnlineMapToScreen final : public Behaviour {
public:
    /// Half the pixels, shown at twice the size.
    bool halfSize = false;
    bool useMaxSide = false;
    bool adjustCameraSize = true;

    Event<> OnCameraFitted;

private:
    void Start() override { Update(); }
    void Update() override;
    void ResizeMap();
    void FitCamera();
    int InWholeTiles(int pixels) const;

    Inject<Stage> stage;
    Inject<MapCamera> camera;
    Inject<TileSetControl> control;

    int screenWidth = 0;
    int screenHeight = 0;
};

}  // namespace vusk
