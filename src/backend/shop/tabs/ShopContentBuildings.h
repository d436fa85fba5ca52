/*
 * Declares the buildings tab, which pages through play areas like its base class but adds one page
 * for buying a new area. isBuildNewArea tells which kind of page is open, and OnBuildAreaChanged
 * reports changes of page or area to listeners.
 */
#pragma once

#include "backend/shop/tabs/ShopTabAreaContent.h"

namespace vusk {

class BuildingTools;
class ShopContentBuildNewArea;
class ShopItemBuilding;
class VuskButtonWithCost;
struct VuskLocationWithFeatures;
enum class BuildingType;

/// The tab of buildings. The page that sells a new area lies after the last area and before the
/// first.
class ShopContentBuildings : public ShopTabAreaContent {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory ItemCategory() const override { return ShopItemCategory::Buildings; }
    std::vector<std::string> FindItemIds() const override;
    void OnTabMenuAwake() override;
    void OnEnter() override;

    bool CanBuyNewArea() const;
    bool IsBuildNewArea() const { return isBuildNewArea; }
    void SetIsBuildNewArea(bool value);

    Event<> OnBuildAreaChanged;

private:
    // This raises OnBuildAreaChanged too, so listeners hear from the tab while it is being
    // disabled.
    void OnDisable() override { SetIsBuildNewArea(false); }
    void OnButtonNextArea() override;
    void OnButtonPreviousArea() override;
    void OnSwitchArea() override;

    void AddRow(BuildingType buildingType);
    void UpdateUI();
    void OnItemPurchased();
    void LeaveNewAreaPage(int area);
    void OnSelectedBuildingChanged();
    void OnButtonBuyNewArea();
    void FoundArea(const VuskLocationWithFeatures& place);

    Inject<BuildingTools> buildingTools;
    TEMPLATE_FIELD(ShopContentBuildNewArea*, contentBuildNewArea);
    TEMPLATE_FIELD(VuskButtonWithCost*, buttonBuyNewArea);
    TEMPLATE_FIELD(QString, locaBuildNewArea);
    TEMPLATE_STATE(bool, isBuildNewArea);

    // Filled once in OnTabMenuAwake; a type whose row could not be made has no entry.
    std::vector<ShopItemBuilding*> shopItems;
    // Meaningful only after a building was selected, which is also what enables the buy button.
    BuildingType newAreaBuildingType{};
};

}  // namespace vusk
