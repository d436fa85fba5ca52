#pragma once

#include <memory>
#include <optional>

#include "screens/panels/AbstractMainViewCommands.h"
#include "state/economy/Costs.h"
#include "tutorial/UserInteraction.h"

namespace vusk {

class StatDisplayWithTime;
class TutorialInteractionController;
class VuskButton;
struct PlayerObjectUpgrade;

/// The panel of a selected building or unit: it offers the next upgrade, or follows the running
/// one.
class UpgradableMainViewCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    // Each also answers when nothing is selected.
    virtual bool HasMaxBuildingUpgradeLevel() const = 0;
    virtual bool IsUpgradeInProgress() const = 0;
    virtual std::shared_ptr<PlayerObjectUpgrade> Upgrade() const = 0;
    virtual std::optional<Costs> UpgradeCosts() const = 0;

    /// What a tutorial must unlock for the upgrade button to work.
    virtual UserInteraction UpgradeInteraction() const = 0;

    virtual void UpdateUI() = 0;
    /// Runs ten times a second while the panel is on the screen.
    virtual void UpdateButtons() = 0;
    void UpdateUIUpgradable();

    /// An override calls this.
    void OnEnable() override;

    Inject<TutorialInteractionController> tutorialGate;

    TEMPLATE_FIELD(VuskButton*, buttonUpgrade);
    TEMPLATE_FIELD(VuskButton*, buttonUpgradeSpeedUp);
    TEMPLATE_FIELD(VuskButton*, buttonClose);

private:
    void OnSetActive(bool value) override;
    Routine Watch();
    Routine ShowUpgradeBadge(bool isAvailable);

    // The terms of the upgrade button.
    TEMPLATE_FIELD(QString, maxLevelText);
    TEMPLATE_FIELD(QString, upgradeText);
    TEMPLATE_FIELD(StatDisplayWithTime*, statsBuildTimeLeft);
    TEMPLATE_FIELD(QQuickItem*, goIsUpgradeAvailable);

    bool showsRunningUpgrade = false;
};

}  // namespace vusk
