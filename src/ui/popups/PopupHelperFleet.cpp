/*
 * Opens the popups for inspecting, upgrading, selling, naming and relocating what the player owns.
 * Each method passes a popup type and a name to `ShowPopupAndInject`, and those with content to
 * show hand it over through setters once a popup has come back. The overloads that take a player's
 * own record build on those that take a type or plain data, and add the record last. Callers have
 * to expect null, which is passed on as it comes.
 */
#include "platform/base/Log.h"
#include "screens/naming/PopupSetAreaName.h"
#include "screens/naming/PopupSetBuildingName.h"
#include "screens/naming/PopupSetUnitName.h"
#include "screens/popups/PopupConfirmRelocateBuilding.h"
#include "screens/popups/PopupConfirmRelocateHomebase.h"
#include "screens/popups/PopupInspectBuilding.h"
#include "screens/popups/PopupSellGear.h"
#include "screens/popups/PopupUpgradeUnit.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerUnit.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

// Shared by the inspect and upgrade popups, and a template so that the caller gets its own popup
// type back. Only the address of `unitsData` is handed on, so that object has to outlive the
// popup's use of it.
template <class UnitPopup>
UnitPopup* Fill(UnitPopup* popup, const UnitsData& unitsData, int playArea) {
    if (!popup) return nullptr;
    popup->SetPlayArea(playArea);
    popup->SetUnitsData(&unitsData);
    return popup;
}

}  // namespace

// A null record is logged and opens nothing. Otherwise the popup already has its building type
// when the record is set.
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

// Returns null without a log entry both for a null unit and for one whose `GetData` gives null; in
// neither case is a popup requested.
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
    return ShowPopupAndInject<PopupSellUnit>("PopupSellUnit");
}

PopupSellBuilding* PopupHelper::ShowSellBuilding() {
    return ShowPopupAndInject<PopupSellBuilding>("PopupSellBuilding");
}

PopupSetUnitName* PopupHelper::ShowSetUnitName() {
    return ShowPopupAndInject<PopupSetUnitName>("PopupSetUnitName");
}

PopupSetBuildingName* PopupHelper::ShowSetBuildingName() {
    return ShowPopupAndInject<PopupSetBuildingName>("PopupSetBuildingName");
}

PopupSetAreaName* PopupHelper::ShowSetAreaName() {
    return ShowPopupAndInject<PopupSetAreaName>("PopupSetAreaName");
}

PopupConfirmRelocateBuilding* PopupHelper::ShowConfirmRelocateBuilding() {
    return ShowPopupAndInject<PopupConfirmRelocateBuilding>("PopupConfirmRelocateBuilding");
}

PopupConfirmRelocateHomebase* PopupHelper::ShowConfirmRelocateHomebase() {
    return ShowPopupAndInject<PopupConfirmRelocateHomebase>("PopupConfirmRelocateHomebase");
}

}  // namespace vusk
