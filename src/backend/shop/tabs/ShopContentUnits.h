/*
 * Declares the units tab, whose rows show purchase and upgrade costs for the play area selected in
 * its base class.
 */
#pragma once

#include "backend/shop/tabs/ShopTabAreaContent.h"

namespace vusk {

class ShopItemUnit;
class UnitTools;
class UnitUpgradeTools;
struct UnitsData;

/// The tab of units, grouped by their buildings.
class ShopContentUnits : public ShopTabAreaContent {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory ItemCategory() const override { return ShopItemCategory::Units; }
    std::vector<std::string> FindItemIds() const override;
    void OnTabMenuAwake() override;
    void OnEnter() override;

    // Works only after OnTabMenuAwake has made the rows, and does not switch the selected area.
    void ShowUpgrade(const UnitsData& data, int playArea);

private:
    void OnSwitchArea() override;
    void AddRow(const UnitsData& data);
    void UpdateUI();
    void OnItemPurchased();

    Inject<UnitTools> unitTools;
    Inject<UnitUpgradeTools> unitUpgradeTools;

    // In display order, which FindItemIds passes on.
    std::vector<ShopItemUnit*> shopItems;
};

}  // namespace vusk
