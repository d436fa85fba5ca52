#pragma once

#include <optional>

#include "platform/engine/AnimationCurve.h"
#include "screens/panels/AbstractMainViewCommands.h"
#include "state/economy/Costs.h"

namespace vusk {

class AudioController;
class BuildingSelectionDisplay;
class BuildingUpgradeTools;
class FinishBuildButtons;
class GameConfig;
class LevelStars;
class PopupUpgradeCosts;
class ShopController;
class StatDisplayWithTime;
class TrackingController;
class UnitTools;
class VuskButton;
class VuskText;
class WidgetUnitWithFrame;
struct PlayerBuilding;

/// Sells the selected building's next upgrade, or follows the running one and offers to finish it.
class BuildingUpgradeCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    float FadeInDuration() const override { return 0.3F; }
    void Initialize() override;
    void OnFadeIn(float progress) override { ShowPresence(progress); }
    void OnFadeOut(float progress) override { ShowPresence(1 - progress); }

    /// The panel does not close itself: its holder does, on this.
    Event<> OnButtonClose;

private:
    void OnSetActive(bool value) override;
    void FixedUpdate() override;
    void ShowPresence(float presence);

    void UpdateUI();
    void UpdateUIButtonBuyUpgrade();
    void ShowUnlockedUnit(const PlayerBuilding& building, int nextLevel);
    void ShowTime(const PlayerBuilding& building);

    void Buy();
    void StartUpgrade();

    Inject<AudioController> audioController;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<GameConfig> gameConfig;
    Inject<ShopController> shopController;
    Inject<TrackingController> trackingController;
    Inject<UnitTools> unitTools;

    TEMPLATE_FIELD(QQuickItem*, canvasOverlay);
    TEMPLATE_FIELD(BuildingSelectionDisplay*, buildingSelectionDisplay);
    TEMPLATE_FIELD(VuskButton*, buttonUpgrade);
    TEMPLATE_FIELD(VuskButton*, buttonClose);
    TEMPLATE_FIELD(PopupUpgradeCosts*, upgradeCosts);
    TEMPLATE_FIELD(FinishBuildButtons*, finishBuildButtons);
    TEMPLATE_FIELD(VuskText*, textUpgradeDuration);
    TEMPLATE_FIELD(LevelStars*, levelStars);
    TEMPLATE_FIELD(LevelStars*, nextLevelStars);
    TEMPLATE_FIELD(WidgetUnitWithFrame*, unitWithFrame);
    TEMPLATE_FIELD(StatDisplayWithTime*, statsBuildTimeLeft);
    // The template chooses its titles and rows by these, and is as high as they need.
    TEMPLATE_STATE(bool, isUpgradeInProgress);
    TEMPLATE_STATE(bool, unlocksUnit);

    AnimationCurve curveFadeInScale{{0, 0.8}, {0.7, 1.02}, {1, 1}};
    std::optional<Costs> costs;
};

}  // namespace vusk
