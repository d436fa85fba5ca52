/*
 * Draws a unit type's level, stats and name, and the construction of a bought unit that is not yet
 * built. The setters redraw at once, so the methods here accept missing unit data.
 */
#include "screens/popups/PopupInspectUnit.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "screens/stats/UnitStatDisplay.h"
#include "state/records/PlayerUnit.h"
#include "ui/kit/VuskText.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

int PopupInspectUnit::GetLevel() const {
    return unitsData ? unitUpgradeTools->GetUnitLevel(*unitsData, playArea) : 0;
}

BuildingType PopupInspectUnit::GetBuildingType() const {
    // The base class may ask for a type before any unit data is set.
    return unitsData ? unitsData->buildingtype : BuildingType::Firestation;
}

void PopupInspectUnit::UpdateUI() {
    PopupWithBuildTime::UpdateUI();
    if (unitsData) unitStatsDisplay->Set(*unitsData, playArea);
    if (textUnitName)
        textUnitName->SetText(unitsData ? VuskExtensions::Localize(unitsData->unitname, "Units")
                                        : "");
    // An upgrade popup sets the panel height and the finish buttons from the running upgrade, so
    // they are left to it.
    if (IsUpgradeUI()) return;

    const bool isBuilding = playerUnit && !playerUnit->IsBuilt();
    SetPanelHeight(isBuilding);
    UpdateUIFinishBuildButtons(*unitStatsDisplay, isBuilding ? playerUnit : nullptr,
                               isBuilding ? GearId::Unit(playerUnit.get()) : std::nullopt);
}

}  // namespace vusk

#include "moc_PopupInspectUnit.cpp"
