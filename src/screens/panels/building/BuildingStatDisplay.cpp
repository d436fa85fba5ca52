#include "screens/panels/building/BuildingStatDisplay.h"

#include "platform/base/Log.h"
#include "screens/stats/GearLook.h"
#include "state/records/PlayerBuilding.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "world/buildings/BuildingUpgradeTools.h"

namespace vusk {
namespace {

constexpr int LotsPerLine = 4;

}  // namespace

void BuildingStatDisplay::Set(const PlayerBuilding* playerBuilding) {
    if (!playerBuilding) return Log::Error("playerBuilding == null. Cannot show correct stats.");
    SetBuildingType(playerBuilding->buildingType);
    SetLevel(buildingUpgradeTools->GetBuildingLevel(*playerBuilding) + 1);
}

void BuildingStatDisplay::UpdateUI() {
    StatDisplayWithTime::UpdateUI();
    textLevel->SetText(std::to_string(level));
    const bool hasTwoLines = level > LotsPerLine;
    int index = 0;
    for (BuildingStatParking* lot : FindAllBelow<BuildingStatParking>(*rectParkingLots)) {
        lot->SetIsUnlocked(index < level);
        lot->SetActive(hasTwoLines || index < LotsPerLine);
        ++index;
    }
    rectParkingLots->setHeight(hasTwoLines ? sizeParkingLots2Lines : sizeParkingLots1Line);
    icon->SetSprite(GearLook::Sprite(buildingType));
}

}  // namespace vusk

#include "moc_BuildingStatDisplay.cpp"
