#pragma once

#include "screens/popups/PopupInspectUnit.h"

namespace vusk {

class GameController;
class PopupUpgradeCosts;

/// Offers the next upgrade of a unit type in a play area, or follows the one that is running. Its
/// opener sells the upgrade.
class PopupUpgradeUnit : public PopupInspectUnit {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A fold-out lies at the bottom of the map in place of the unit panel, and returns to it.
    void SetIsMainViewFoldOut(bool value);

    Event<> OnButtonUpgrade;

private:
    void Awake() override;
    void UpdateUI() override;
    void OnHideAnimationStarted() override;
    bool IsUpgradeUI() const override { return true; }
    void ShowStatsAfterUpgrade();
    void ShowTime(bool isInProgress);

    Inject<GameController> gameController;

    TEMPLATE_FIELD(VuskButton*, buttonUpgrade);
    TEMPLATE_FIELD(UnitStatDisplay*, unitStatsAfterUpgradeDisplay);
    TEMPLATE_FIELD(PopupUpgradeCosts*, upgradeCosts);
    TEMPLATE_FIELD(VuskText*, textUpgradeDuration);
    // The template chooses its titles and its place by these.
    TEMPLATE_STATE(bool, isUpgradeInProgress);
    TEMPLATE_STATE(bool, isMaxLevel);
    TEMPLATE_STATE(bool, isMainViewFoldOut);
};

}  // namespace vusk
