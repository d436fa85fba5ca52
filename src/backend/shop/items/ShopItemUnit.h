#pragma once

#include "backend/shop/items/ShopItemWithUpgrades.h"

namespace vusk {

class PlayerStatsController;
class UnitTools;
class UnitUpgradeTools;
class WidgetNewShopItem;
struct UnitsData;

/// The row of one type of unit: it buys and upgrades it, or says what it needs first.
class ShopItemUnit : public ShopItemWithUpgrades {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory Category() const override { return ShopItemCategory::Units; }
    std::string Id() const override;
    void UpdateUI() override;
    void ForceUpdateUI() { UpdateUI(); }
    void ShowPopupUpgrade(int playArea) override;

    /// A row of the units table; null until it is set.
    const UnitsData* Data() const { return data; }
    void SetData(const UnitsData& value);
    bool IsUnlocked() const;

private:
    bool HasMaxItemCount() const override;
    bool HasMaxUpgradeLevel() const override;
    std::string GetItemSprite() const override;
    Color GetItemColor() const override;
    int GetDisplayLevel() const override;
    bool IsBuyAllowed() const override;
    void ShowPopupInspect() override;
    void OnButtonBuy() override;

    bool HasBuiltBuilding() const;
    bool HasFreeParking() const;
    void ShowRequirements();
    void BuyUpgrade(int playArea);

    Inject<PlayerStatsController> playerStatsController;
    Inject<UnitTools> unitTools;
    Inject<UnitUpgradeTools> unitUpgradeTools;
    TEMPLATE_OPTION(WidgetNewShopItem*, widgetNewItem);
    /// Their terms take "BUILDING", and the second "LEVEL" too.
    TEMPLATE_OPTION(VuskText*, textRequiresBuilding);
    TEMPLATE_OPTION(VuskText*, textRequiresLevel);
    TEMPLATE_STATE(QString, buildingSprite);
    TEMPLATE_STATE(bool, hasBuilding);
    /// Its building stands, and is high enough.
    TEMPLATE_STATE(bool, isAvailable);
    TEMPLATE_STATE(bool, hasFreeParking);

    const UnitsData* data = nullptr;
};

}  // namespace vusk
