#pragma once

#include <optional>

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "state/economy/Costs.h"

namespace vusk {

class CostDisplay;
class GameController;
class MoneyRewardDisplay;
class OnOffDisplay;

/// The price of an upgrade, which gives way to the finish-now block while the upgrade runs.
class PopupUpgradeCosts : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCosts(std::optional<Costs> value);
    void SetIsUpgradeInProgress(bool value);

private:
    void UpdateUI();

    Inject<GameController> gameController;

    TEMPLATE_FIELD(CostDisplay*, coinCostDisplay);
    TEMPLATE_FIELD(MoneyRewardDisplay*, ticketsCosts);
    TEMPLATE_OPTION(OnOffDisplay*, baseRequirements);
    TEMPLATE_FIELD(QQuickItem*, containerUpgradeCosts);
    TEMPLATE_FIELD(QQuickItem*, containerFinishBuild);

    std::optional<Costs> costs;
    bool isUpgradeInProgress = false;
};

}  // namespace vusk
