/*
 * Looks up sprites and colours in the game configuration. A missing entry is no error: the sprite
 * comes back empty, and a tint leaves the item's colour as it was. The configuration is fetched on
 * each call, so nothing is kept in between.
 */
#include "screens/stats/GearLook.h"

#include "foundation/config/GameConfig.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Colors.h"

namespace vusk {

std::string GearLook::Sprite(BuildingType buildingType) {
    const auto* config = Inject<GameConfig>()->buildingsConfig.FindConfig(buildingType);
    return config ? config->iconSpriteWithColor : "";
}

std::string GearLook::Sprite(const UnitsData* unitsData) {
    if (!unitsData) return {};
    const auto* config = Inject<GameConfig>()->unitsConfig.FindConfig(unitsData->unitname);
    return config ? config->unitSprite : "";
}

void GearLook::Tint(QQuickItem& item, BuildingType buildingType) {
    // The colour is found in unitsConfig although the key is a building type; buildingsConfig
    // serves only the icon.
    if (const auto* config = Inject<GameConfig>()->unitsConfig.FindConfig(buildingType))
        item.setProperty("color", ToQt(config->mainColor));
}

void GearLook::Tint(const QList<QQuickItem*>& items, BuildingType buildingType) {
    for (QQuickItem* item : items) Tint(*item, buildingType);
}

}  // namespace vusk
