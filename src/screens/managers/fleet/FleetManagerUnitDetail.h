#pragma once

#include "platform/engine/Tween.h"
#include "screens/managers/fleet/FleetManagerUnit.h"

namespace vusk {

class FillBar;
class FleetUnitStateDisplay;
class IPurchaseTime;
class VuskText;
struct PlayerBuilding;
struct PlayerUnit;

/// The time that a construction or an upgrade had left when it was set. It shows while that runs.
class FleetManagerUnitBuildDuration : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetPurchaseTime(std::shared_ptr<IPurchaseTime> value);

private:
    void OnEnable() override;
    void UpdateUI();

    TEMPLATE_FIELD(QQuickItem*, goBuildDuration);
    TEMPLATE_FIELD(FillBar*, imageBuildTime);
    TEMPLATE_FIELD(VuskText*, textUpgradeDuration);

    std::shared_ptr<IPurchaseTime> purchaseTime;
};

/// A tile of a unit type's grid: one of the player's units, a parking lot, or a locked filler.
class FleetManagerUnitDetail : public FleetManagerUnit {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class VisualState { Normal, Inactive, Highlighted };

    const std::shared_ptr<PlayerUnit>& GetPlayerUnit() const { return playerUnit; }
    void SetPlayerUnit(std::shared_ptr<PlayerUnit> value);
    const std::shared_ptr<PlayerBuilding>& GetPlayerBuilding() const { return playerBuilding; }
    /// A lot of that building, which is ready once `time` has run out.
    void SetParkingLot(std::shared_ptr<PlayerBuilding> building,
                       std::shared_ptr<IPurchaseTime> time);
    void SetState(VisualState value);

private:
    void UpdateUI() override;

    TEMPLATE_FIELD(FleetUnitStateDisplay*, fleetUnitStateDisplay);
    TEMPLATE_FIELD(FleetManagerUnitBuildDuration*, buildDuration);
    TEMPLATE_STATE(bool, isParkingLot);

    std::shared_ptr<PlayerUnit> playerUnit;
    std::shared_ptr<PlayerBuilding> playerBuilding;
    std::shared_ptr<IPurchaseTime> purchaseTime;
    TweenHandle fade;
};

}  // namespace vusk
