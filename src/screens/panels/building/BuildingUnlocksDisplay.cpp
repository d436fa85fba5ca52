#include "screens/panels/building/BuildingUnlocksDisplay.h"

#include "foundation/config/GameConfig.h"
#include "screens/stats/GearLook.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

void BuildingStatUnlockUnit::SetUnitSprite(std::string_view sprite) {
    imageUnit->SetSprite(sprite);
}

void BuildingUnlocksDisplay::SetUnlockLevel(UnlockLevel value) {
    unlockLevel = value;
    UpdateUI();
}

void BuildingUnlocksDisplay::SetBuildingType(BuildingType value) {
    buildingType = value;
    UpdateUI();
}

void BuildingUnlocksDisplay::UpdateUI() {
    int index = 0;
    for (const UnitsData& row : gameConfig->units) {
        if (row.buildingtype != buildingType || index == statsUnlockUnits.size()) continue;
        BuildingStatUnlockUnit& item = *statsUnlockUnits[index];
        item.SetIsLocked(static_cast<int>(unlockLevel) < index);
        item.SetIsHighlighted(false);
        item.SetUnitSprite(GearLook::Sprite(&row));
        ++index;
    }
}

}  // namespace vusk

#include "moc_BuildingUnlocksDisplay.cpp"
