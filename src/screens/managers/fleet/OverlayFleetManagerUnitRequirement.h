#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class AudioController;
class BuildingTools;
class BuildingUpgradeTools;
class GameController;
class OverlayProgressionUnitRequirement;
class PlayAreasController;
class ShopController;
class TrackingController;
class Costs;
struct PlayerBuilding;

enum class BuildingType;

enum class FleetManagerUnitRequirement { BuyBuilding, UpgradeBuilding, SpeedUpUpgradeBuilding };

/// Makes the button of a requirement bubble get what a locked unit type lacks, in place of leading
/// to the shop.
class OverlayFleetManagerUnitRequirement : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    FleetManagerUnitRequirement Requirement() const {
        return static_cast<FleetManagerUnitRequirement>(requirement);
    }
    void SetRequirement(FleetManagerUnitRequirement value) {
        Publish(requirement, static_cast<int>(value));
    }

    /// The building whose upgrade runs is selected by then.
    Event<> OnButtonSpeedUp;

private:
    void Awake() override;

    void OnRequirementButtonShopClicked();
    void SpeedUp(BuildingType type, int area);
    void BuyUpgrade(BuildingType type, int area);
    void BuyBuilding(BuildingType type, int area);
    void Purchase(const Costs& costs, BuildingType type, bool isUpgrade,
                  std::function<void()> onSuccess);
    void OnAfterPurchase();

    Inject<AudioController> audioController;
    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<GameController> gameController;
    Inject<PlayAreasController> playAreasController;
    Inject<ShopController> shopController;
    Inject<TrackingController> trackingController;
    TEMPLATE_FIELD(OverlayProgressionUnitRequirement*, overlayProgressionUnitRequirement);
    /// The number of a `FleetManagerUnitRequirement`, by which the template labels the button.
    TEMPLATE_STATE(int, requirement);
};

}  // namespace vusk
