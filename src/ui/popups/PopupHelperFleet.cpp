#include "ui/popups/PopupHelper.h"

namespace vusk {

PopupInspectBuilding* PopupHelper::ShowInspectBuilding(
    const std::shared_ptr<PlayerBuilding>& /*playerBuilding*/) {
    return NotBuilt("PopupInspectBuilding");  // Placeholder: shows nothing.
}

PopupInspectBuilding* PopupHelper::ShowInspectBuilding(BuildingType /*buildingType*/) {
    return NotBuilt("PopupInspectBuilding");  // Placeholder: shows nothing.
}

PopupInspectUnit* PopupHelper::ShowInspectUnit(const std::shared_ptr<PlayerUnit>& /*playerUnit*/,
                                               int /*playArea*/) {
    return NotBuilt("PopupInspectUnit");  // Placeholder: shows nothing.
}

PopupInspectUnit* PopupHelper::ShowInspectUnit(const UnitsData& /*unitsData*/, int /*playArea*/) {
    return NotBuilt("PopupInspectUnit");  // Placeholder: shows nothing.
}

PopupUpgradeUnit* PopupHelper::ShowUpgradeUnit(const UnitsData& /*unitsData*/, int /*playArea*/) {
    return NotBuilt("PopupUpgradeUnit");  // Placeholder: shows nothing.
}

PopupSellUnit* PopupHelper::ShowSellUnit() {
    return NotBuilt("PopupSellUnit");  // Placeholder: shows nothing.
}

PopupSellBuilding* PopupHelper::ShowSellBuilding() {
    return NotBuilt("PopupSellBuilding");  // Placeholder: shows nothing.
}

PopupSetUnitName* PopupHelper::ShowSetUnitName() {
    return NotBuilt("PopupSetUnitName");  // Placeholder: shows nothing.
}

PopupSetBuildingName* PopupHelper::ShowSetBuildingName() {
    return NotBuilt("PopupSetBuildingName");  // Placeholder: shows nothing.
}

PopupSetAreaName* PopupHelper::ShowSetAreaName() {
    return NotBuilt("PopupSetAreaName");  // Placeholder: shows nothing.
}

PopupConfirmRelocateBuilding* PopupHelper::ShowConfirmRelocateBuilding() {
    return NotBuilt("PopupConfirmRelocateBuilding");  // Placeholder: shows nothing.
}

PopupConfirmRelocateHomebase* PopupHelper::ShowConfirmRelocateHomebase() {
    return NotBuilt("PopupConfirmRelocateHomebase");  // Placeholder: shows nothing.
}

}  // namespace vusk
