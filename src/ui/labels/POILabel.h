#pragma once

#include <memory>

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

class MapStyleController;
class POIController;
class SpawnController;
struct PlayerPOI;

/// The label of a point of interest, with its name in a bubble while it is selected. Only the first
/// point of a grid cell is shown, and none on the satellite map.
class POILabel final : public AbstractVuskLabel {
public:
    explicit POILabel(std::shared_ptr<PlayerPOI> record);

    void SetIsSelected(bool value) override;
    bool IsBubbleEnabled() const { return isBubbleEnabled; }
    void SetIsBubbleEnabled(bool value);
    /// Has it worked out anew whether it is shown, when that is next asked.
    void UpdateVisibility() { isVisible.reset(); }
    /// Takes the picture of the point's type.
    void UpdateUI();

    std::string_view TemplateName() const override { return "POILabel"; }
    bool IsShown() const override;
    std::string DebugText() const override;
    const std::string& Sprite() const { return sprite; }

    const std::shared_ptr<PlayerPOI> playerPOI;

private:
    void Awake() override;
    float AlphaForZoom(float zoom) const override;

    Inject<MapStyleController> mapStyleController;
    Inject<POIController> poiController;
    Inject<SpawnController> spawnController;

    std::string sprite;
    mutable std::optional<bool> isVisible;
    bool isBubbleEnabled = false;
};

}  // namespace vusk
