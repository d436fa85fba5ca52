#pragma once

#include "backend/shop/ShopItemCategory.h"
#include "platform/base/Color.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "state/records/BuildingType.h"

namespace vusk {

class GameConfig;

/// The picture of a building type or of a unit, on its service's colour.
class BuildingOrUnitIcon : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetBuilding(BuildingType buildingType, bool useColoredIcon);
    void SetUnit(const std::string& unitName);

    void SetSprite(std::string_view value);
    void SetColor(Color value);
    ShopItemCategory GetShopItemCategory() const { return shopItemCategory; }
    /// Any but buildings and units shows nothing.
    void SetShopItemCategory(ShopItemCategory value);

private:
    Inject<GameConfig> gameConfig;
    TEMPLATE_STATE(QString, sprite);
    TEMPLATE_STATE(QColor, color);
    TEMPLATE_STATE(bool, isBuilding);
    TEMPLATE_STATE(bool, isUnit);

    ShopItemCategory shopItemCategory = ShopItemCategory::Bundles;
};

}  // namespace vusk
