/*
 * Declares the building version of the upgrade panel. It answers the base's questions about level,
 * running upgrade and costs from the current selection, and adds the parking lots, relocation and
 * an optional sale.
 */
#pragma once

#include "screens/panels/UpgradableMainViewCommands.h"

namespace vusk {

class AnimationCanvas;
class BuildingSelectionDisplay;
class BuildingTools;
class BuildingUpgradeTools;
class LevelStars;
class PlayerStatsController;
class PopupHelper;
class SceneBuilding;
struct PlayerBuilding;

/// The panel of the selected building: its name, level and parking lots, and the buttons that
/// upgrade and move it.
class BuildingCommands : public UpgradableMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;

    bool HasMaxBuildingUpgradeLevel() const override;
    bool IsUpgradeInProgress() const override;
    std::shared_ptr<PlayerObjectUpgrade> Upgrade() const override;
    std::optional<Costs> UpgradeCosts() const override;
    UserInteraction UpgradeInteraction() const override {
        return UserInteraction::BuildingCommandsUpgrade;
    }

    void UpdateUI() override;
    void UpdateButtons() override;
    // `level` counts from zero, so level + 1 lots are open.
    void ShowLots(const PlayerBuilding& building, int level);

    void OnButtonLevelUp();
    void OnButtonRelocate();
    void Relocate(SceneBuilding& sceneBuilding);

    Inject<AnimationCanvas> animationCanvas;
    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<PlayerStatsController> playerStatsController;
    Inject<PopupHelper> popupHelper;

    TEMPLATE_FIELD(BuildingSelectionDisplay*, buildingSelectionDisplay);
    /// Holds the lots: two rows of four.
    TEMPLATE_FIELD(QQuickItem*, rectResizeContainer);
    TEMPLATE_FIELD(QQuickItem*, goRow2);
    // Height of rectResizeContainer while fewer than four lots are open; from four on, height2Rows
    // applies.
    TEMPLATE_OPTION(double, height1Row, 360);
    TEMPLATE_OPTION(double, height2Rows, 520);
    TEMPLATE_FIELD(LevelStars*, levelStars);
    TEMPLATE_FIELD(VuskButton*, buttonRelocate);
    // May be null, so it is checked before use.
    TEMPLATE_OPTION(VuskButton*, buttonSell);

    // Whether UpdateUI last drew an unfinished building. UpdateButtons compares this with the
    // building's present state.
    bool showsConstruction = false;
};

}  // namespace vusk
