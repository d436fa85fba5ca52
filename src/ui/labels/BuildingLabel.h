#pragma once

#include <memory>

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

class BuildingTools;
class BuildingUpgradeTools;
struct PlayerBuilding;

/// The label of a building: its picture, a badge for room or for a unit that stands ready, and the
/// progress of its construction. Without a map object it previews a building that is being placed.
class BuildingLabel final : public AbstractVuskLabel {
public:
    struct Badges {
        bool capacity = false;
        bool idleUnit = false;

        bool operator==(const Badges&) const = default;
    };

    struct Construction {
        std::string timeLeft;
        float shareLeft = 0;
    };

    explicit BuildingLabel(std::shared_ptr<PlayerBuilding> record);

    /// The anchored position at which units leave and enter the building.
    Vector2d ParkingLotPosition() const;
    bool IsSpawnPreview() const { return isSpawnPreview; }
    void SetIsSpawnPreview(bool value);
    /// Pins a label that has no map object.
    void SetStaticCoords(Vector2d coords) { staticCoords = coords; }
    /// Has the badges worked out anew when they are next asked for.
    void UpdateUI() { badges.reset(); }

    std::vector<SnapTargetId> SnapTargets() const override;
    void OnCheckHotspotTutorialSelectable() override;

    std::string_view TemplateName() const override { return "BuildingLabel"; }
    std::string DebugText() const override;
    const std::string& Sprite() const { return sprite; }
    Badges GetBadges() const;
    float BadgesAlpha() const;
    std::optional<Construction> GetConstruction() const;
    /// From 0 to 1 during the flash at the end of the construction.
    std::optional<float> BuildFinishedProgress() const;

    const std::shared_ptr<PlayerBuilding> playerBuilding;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    bool FitsSelectedUnit() const;
    bool FitsPurchase() const;

    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;

    std::string sprite;
    mutable std::optional<Badges> badges;
    std::optional<Vector2d> staticCoords;
    std::optional<double> buildFinishedTime;
    bool wasFinishedLastFrame = true;
    bool isSpawnPreview = false;
};

}  // namespace vusk
