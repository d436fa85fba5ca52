#pragma once

#include <QColor>

#include "backend/shop/items/ShopItem.h"

namespace vusk {

class BuildingTools;
class BuildingUpgradeTools;
class LevelStars;
class NavigationGraph;
class TutorialInteractionController;
enum class BuildingType;

/// A row for something that has levels: a building or a unit of the selected play area.
class ShopItemWithUpgrades : public ShopItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void UpdateUI() override;
    virtual void ShowPopupUpgrade(int /*playArea*/) {}
    QQuickItem* TransformUpgradeSnapTarget() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    /// Counts from 1.
    virtual int GetDisplayLevel() const = 0;
    virtual void ShowPopupInspect() {}
    virtual bool IsBuyAllowed() const = 0;

    int SelectedPlayArea() const;
    bool HasAllTickets() const;
    /// Leaves for the map, where the bought building or unit waits to be placed, whichever screen
    /// led to the shop.
    void ShowPlacement();
    Color MainColorOf(BuildingType type) const;
    std::string IconOf(BuildingType type) const;
    void ShowService(BuildingType type);
    void ShowUpgradeState(bool canUpgrade, bool isInProgress);
    void ApplyTutorialLocks(bool isInspectLocked, bool isUpgradeLocked);
    void SetIsBaseRequirementsMet(bool value) { Publish(isBaseRequirementsMet, value); }

    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<NavigationGraph> navigationGraph;
    Inject<TutorialInteractionController> tutorialInteractionController;
    TEMPLATE_OPTION(VuskButton*, buttonInspect);

private:
    TEMPLATE_FIELD(VuskButton*, buttonUpgrade);
    /// Lies over `buttonUpgrade`, and does the same.
    TEMPLATE_FIELD(VuskButton*, buttonUpgradeCannotAfford);
    TEMPLATE_FIELD(LevelStars*, levelStars);
    TEMPLATE_STATE(int, displayLevel, 1);
    TEMPLATE_STATE(QColor, serviceColor, Qt::gray);
    TEMPLATE_STATE(bool, isUpgradeInProgress);
    TEMPLATE_STATE(bool, isBaseRequirementsMet, true);
};

}  // namespace vusk
