#pragma once

#include <array>

#include "platform/slippy_map/MapDrawing.h"
#include "state/records/PlayerHotspot.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

class AnimationCanvas;
class GridController;
class HotspotCanvasController;
class HotspotsController;
class IRewardsController;
class MapStyleController;

/// The map object of a `PlayerHotspot`: coloured rings on the ground, under a label. A tap opens
/// its panel or, once it is finished, collects its reward.
class SceneHotspot : public SceneObject {
public:
    /// From the outermost ring inwards.
    using RingColors = std::array<Color, 3>;

    explicit SceneHotspot(std::shared_ptr<PlayerHotspot> record);

    Vector2d Coords() const override { return playerHotspot->coords; }
    void SetCoords(Vector2d value) override { playerHotspot->coords = value; }
    const HotspotsData* Data() const { return playerHotspot->data.get(); }
    int EmeraldsBonus() const;

    /// What a tap does.
    void Inspect();

    const std::shared_ptr<PlayerHotspot> playerHotspot;

private:
    void Start() override;
    void OnDestroy() override;

    Routine CheckSpawnPosition();
    void UpdateRingColors();
    void DrawRings(GroundPainter& painter) const;
    void CollectReward();

    Inject<AnimationCanvas> animationCanvas;
    Inject<GridController> gridController;
    Inject<HotspotCanvasController> hotspotCanvasController;
    Inject<HotspotsController> hotspotsController;
    Inject<IRewardsController> rewardsController;
    Inject<MapStyleController> mapStyleController;

    MapDrawingHook rings;
    RingColors ringColors;
};

}  // namespace vusk
