#pragma once

#include "backend/shop/items/ShopItemWithUpgrades.h"

namespace vusk {

/// The row of one type of building. Buildings are upgraded one by one on the map, so its upgrade
/// buttons open nothing.
class ShopItemBuilding : public ShopItemWithUpgrades {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory Category() const override { return ShopItemCategory::Buildings; }
    std::string Id() const override;
    void UpdateUI() override;

    BuildingType GetBuildingType() const { return buildingType; }
    void SetBuildingType(BuildingType value);

private:
    bool HasMaxItemCount() const override;
    bool HasMaxUpgradeLevel() const override;
    std::string GetItemSprite() const override { return IconOf(buildingType); }
    int GetDisplayLevel() const override;
    bool IsBuyAllowed() const override;
    void ShowPopupInspect() override;
    void OnButtonBuy() override;

    BuildingType buildingType{};
    /// The player's buildings of this type, which its upgrade buttons speak of, stand only in
    /// other areas than the one that the shop sells for.
    TEMPLATE_STATE(bool, isOnlyInOtherAreas);
};

}  // namespace vusk
