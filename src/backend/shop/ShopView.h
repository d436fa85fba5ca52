#pragma once

#include "ui/views/VuskView.h"

namespace vusk {

struct UnitsData;
enum class BuildingType;
enum class ShopItemCategory;

/// The shop screen.
/// Placeholder: an empty page.
class ShopView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    void ChangeToTab(ShopItemCategory /*category*/) {}
    void ChangeToEmeraldsTab() {}
    void ScrollTo(ShopItemCategory /*category*/, BuildingType /*buildingType*/) {}
    void ScrollUnitsTo(BuildingType /*buildingType*/) {}
    void ScrollToUnit(const UnitsData* /*unitsData*/) {}
    void SetPurchaseInProgress(bool /*value*/, const std::string& /*itemId*/) {}
    void OnPurchaseCompleted(bool /*success*/, const std::string& /*itemId*/) {}
};

}  // namespace vusk
