#include "platform/base/Log.h"
#include "screens/popups/PopupInspectBuilding.h"
#include "screens/popups/PopupUpgradeUnit.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerUnit.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

template <class UnitPopup>
UnitPopup* Fill(UnitPopup* popup, const UnitsData& unitsData, int playArea) {
    if (!popup) return nullptr;
    popup->SetPlayArea(playArea);
    popup->SetUnitsData(&unitsData);
    return popup;
}

}  // namespace

PopupInspectBuilding* PopupHelper::ShowInspectBuilding(
    const std::shared_ptr<PlayerBuilding>& playerBuilding) {
    if (!playerBuilding) {
        Log::Error("playerBuilding. Cannot show popup.");
        return nullptr;
    }
    auto* popup = ShowInspectBuilding(playerBuilding->buildingType);
    if (popup) popup->SetPlayerBuilding(playerBuilding);
    return popup;
}

PopupInspectBuilding* PopupHelper::ShowInspectBuilding(BuildingType buildingType) {
    auto* popup = ShowPopupAndInject<PopupInspectBuilding>("PopupInspectBuilding");
    if (popup) popup->SetBuildingType(buildingType);
    return popup;
}

PopupInspectUnit* PopupHelper::ShowInspectUnit(const std::shared_ptr<PlayerUnit>& playerUnit,
                                               int playArea) {
    const UnitsData* unitsData = playerUnit ? playerUnit->GetData() : nullptr;
    auto* popup = unitsData ? ShowInspectUnit(*unitsData, playArea) : nullptr;
    if (popup) popup->SetPlayerUnit(playerUnit);
    return popup;
}

PopupInspectUnit* PopupHelper::ShowInspectUnit(const UnitsData& unitsData, int playArea) {
    return Fill(ShowPopupAndInject<PopupInspectUnit>("PopupInspectUnit"), unitsData, playArea);
}

PopupUpgradeUnit* PopupHelper::ShowUpgradeUnit(const UnitsData& unitsData, int playArea) {
    return Fill(ShowPopupAndInject<PopupUpgradeUnit>("PopupUpgradeUnit"), unitsData, playArea);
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
