#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameController;
class IVuskMap;
class MapCamera;
class PlayAreasController;
class VuskImage;

/// Marks the places that the player has chosen so far for new areas.
class PlaceAreasPreviewPins : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
    void Update() override;

    Inject<GameController> gameController;
    Inject<IVuskMap> vuskMap;
    Inject<MapCamera> camera;
    Inject<PlayAreasController> playAreasController;

    /// The pictures inside it.
    std::vector<VuskImage*> pins;
};

}  // namespace vusk
