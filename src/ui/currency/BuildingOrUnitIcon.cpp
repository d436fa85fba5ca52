/*
 * Chooses a sprite and a colour from the game config and publishes them as state for the template.
 * SetBuilding and SetUnit set the category first, then look up the picture and the colour
 * separately. A lookup that finds nothing leaves the earlier value in place.
 */
#include "ui/currency/BuildingOrUnitIcon.h"

#include "foundation/config/GameConfig.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Colors.h"

namespace vusk {

void BuildingOrUnitIcon::SetBuilding(BuildingType buildingType, bool useColoredIcon) {
    SetShopItemCategory(ShopItemCategory::Buildings);
    if (const auto* config = gameConfig->buildingsConfig.FindConfig(buildingType))
        SetSprite(useColoredIcon ? config->iconSpriteWithColor : config->iconSprite);
    if (const auto* look = gameConfig->unitsConfig.FindConfig(buildingType))
        SetColor(look->iconColor);
}

// The sprite belongs to the unit itself, while the colour comes from the config of its class.
void BuildingOrUnitIcon::SetUnit(const std::string& unitName) {
    SetShopItemCategory(ShopItemCategory::Units);
    if (const auto* config = gameConfig->unitsConfig.FindConfig(unitName))
        SetSprite(config->unitSprite);
    if (const auto* look = gameConfig->unitsConfig.FindClassConfig(unitName))
        SetColor(look->mainColor);
}

void BuildingOrUnitIcon::SetSprite(std::string_view value) {
    Publish(sprite, ToQt(value));
}

void BuildingOrUnitIcon::SetColor(Color value) {
    Publish(color, ToQt(value));
}

// Both flags derive from one value, so at most one is true. Bundles, the initial category, makes
// both false.
void BuildingOrUnitIcon::SetShopItemCategory(ShopItemCategory value) {
    shopItemCategory = value;
    Publish(isBuilding, value == ShopItemCategory::Buildings);
    Publish(isUnit, value == ShopItemCategory::Units);
}

}  // namespace vusk

#include "moc_BuildingOrUnitIcon.cpp"
