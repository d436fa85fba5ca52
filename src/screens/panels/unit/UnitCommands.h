#pragma once

#include "screens/panels/UpgradableMainViewCommands.h"

namespace vusk {

class LevelStars;
class UnitSelectionDisplay;
class UnitSpeedDisplay;
class UnitStrengthDisplay;
class UnitTools;
class UnitUpgradeTools;
class VuskImage;
enum class PlayerUnitState;

/// The panel of the selected unit: its name and figures, and the buttons that send it on patrol or
/// home, upgrade its type and sell it.
class UnitCommands : public UpgradableMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    void ForceUpdateUI() { UpdateUI(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // These are about the unit's type in its play area.
    bool HasMaxBuildingUpgradeLevel() const override;
    bool IsUpgradeInProgress() const override;
    std::shared_ptr<PlayerObjectUpgrade> Upgrade() const override;
    std::optional<Costs> UpgradeCosts() const override;
    UserInteraction UpgradeInteraction() const override {
        return UserInteraction::UnitCommandsUpgrade;
    }

    void UpdateUI() override;
    void UpdateButtons() override;
    Routine UpdateUINextFrame();

    void OnButtonPatrol();
    void OnButtonLevelUp();

    Inject<UnitTools> unitTools;
    Inject<UnitUpgradeTools> unitUpgradeTools;

    TEMPLATE_FIELD(VuskButton*, buttonPatrol);
    TEMPLATE_FIELD(VuskButton*, buttonToDepot);
    TEMPLATE_OPTION(VuskButton*, buttonSellUnit);
    TEMPLATE_FIELD(UnitSelectionDisplay*, unitSelectionDisplay);
    TEMPLATE_FIELD(VuskImage*, iconDepot);
    TEMPLATE_FIELD(LevelStars*, levelStars);
    TEMPLATE_FIELD(UnitSpeedDisplay*, unitSpeedDisplay);
    TEMPLATE_FIELD(UnitStrengthDisplay*, unitStrengthDisplay);

    PlayerUnitState unitStateLastFrame{};
};

}  // namespace vusk
