/*
 * Redraws the icon, frame and name whenever a unit name is set. An unknown name empties the icon
 * but leaves the frame's last colour. The level goes straight to the stars and is not stored.
 */
#include "screens/stats/UnitDisplay.h"

#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Colors.h"
#include "ui/currency/LevelStars.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void UnitDisplay::SetUnitName(std::string value) {
    unitName = std::move(value);
    UpdateUI();
}

void UnitDisplay::SetLevel(int level) {
    if (levelStars) levelStars->SetCount(level);
}

void UnitDisplay::UpdateUI() {
    const UnitConfig* unit = gameConfig->unitsConfig.FindConfig(unitName);
    imageIcon->SetSprite(unit ? unit->unitSprite : "");
    // Takes two lookups: the unit's name leads to its building type, and that leads to the colour.
    if (const auto* look = unit ? gameConfig->unitsConfig.FindConfig(unit->buildingType) : nullptr)
        imageFrame->setProperty("color", ToQt(look->mainColor));

    if (!textUnitName) return;
    // An empty name would yield the bare term "Units/", which belongs to no unit.
    if (unitName.empty()) textUnitName->SetText("");
    else textUnitName->SetTerm("Units/" + unitName);
}

}  // namespace vusk

#include "moc_UnitDisplay.cpp"
