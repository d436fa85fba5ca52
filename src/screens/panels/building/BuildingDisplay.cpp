/*
 * Fills a card from a building type: its localized name, its configured icon and, where the
 * template has them, its stars.
 */
#include "screens/panels/building/BuildingDisplay.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "ui/currency/LevelStars.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void BuildingDisplay::SetBuildingType(BuildingType buildingType) {
    buildingName->SetText(VuskExtensions::Localize(buildingType));
    const BuildingConfig* config = gameConfig->buildingsConfig.FindConfig(buildingType);
    icon->SetSprite(config ? config->iconSpriteWithColor : "");
    if (levelStars) levelStars->SetBuildingType(buildingType);
}

void BuildingDisplay::SetLevel(int level) {
    // Passed on unchanged, so a caller whose levels count from zero has to add one.
    if (levelStars) levelStars->SetCount(level);
}

}  // namespace vusk

#include "moc_BuildingDisplay.cpp"
