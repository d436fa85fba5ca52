/*
 * Switches items between a lit and an unlit look, and builds a row of stars from them. Setting the
 * count or the building type redraws the whole row.
 */
#include "ui/currency/LevelStars.h"

#include "foundation/config/GameConfig.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

void OnOffDisplay::SetIsOn(bool value) {
    goOn->setVisible(value);
    if (goOff) goOff->setVisible(!value);
}

void OnOffImageDisplay::SetColorOn(Color value) {
    if (imageOn) imageOn->SetColor(value);
}

void LevelStars::SetCount(int value) {
    count = value;
    UpdateUI();
}

void LevelStars::SetBuildingType(BuildingType value) {
    buildingType = value;
    UpdateUI();
}

void LevelStars::UpdateUI() {
    // Null for a type without a config; the stars then keep their colour.
    const UnitTypeConfig* look = gameConfig->unitsConfig.FindConfig(buildingType);
    int index = 0;
    for (OnOffImageDisplay* star : FindAllBelow<OnOffImageDisplay>(*this)) {
        // With a count of 3, the stars at indices 0, 1 and 2 are lit and the rest are not.
        star->SetIsOn(index++ < count);
        if (look) star->SetColorOn(look->mainColor);
    }
}

}  // namespace vusk

#include "moc_LevelStars.cpp"
