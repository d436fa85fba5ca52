/*
 * Fills the popup from a building type and, if one is set, a placed building. UpdateUI draws the
 * level, stats, name and colours, then hands an unfinished building to the base class for its
 * timer and finish buttons.
 */
#include "screens/popups/PopupInspectBuilding.h"

#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "screens/panels/building/BuildingStatDisplay.h"
#include "screens/stats/GearLook.h"
#include "state/records/PlayerBuilding.h"
#include "ui/kit/VuskText.h"
#include "world/buildings/BuildingUpgradeTools.h"

namespace vusk {

int PopupInspectBuilding::GetLevel() const {
    if (playerBuilding) return buildingUpgradeTools->GetBuildingLevel(*playerBuilding);
    Log::Error("PlayerBuilding == null. Cannot return proper level.");
    return 0;
}

void PopupInspectBuilding::UpdateUI() {
    PopupWithBuildTime::UpdateUI();
    if (playerBuilding) {
        buildingStatsDisplay->Set(playerBuilding.get());
    } else {
        // Without a building GetLevel gives 0, which the base class shows as 1, so the stats use 1
        // too.
        buildingStatsDisplay->SetBuildingType(buildingType);
        buildingStatsDisplay->SetLevel(1);
    }
    // Name and tint come from buildingType even when a building is set, so a placed building needs
    // both setters.
    textName->SetText(VuskExtensions::Localize(buildingType));
    GearLook::Tint(colorElements, buildingType);

    const bool isBuilding = playerBuilding && !playerBuilding->IsBuilt();
    SetPanelHeight(isBuilding);
    UpdateUIFinishBuildButtons(*buildingStatsDisplay, isBuilding ? playerBuilding : nullptr,
                               isBuilding ? GearId::Building(playerBuilding.get()) : std::nullopt);
}

}  // namespace vusk

#include "moc_PopupInspectBuilding.cpp"
