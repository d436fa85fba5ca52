/*
 * Shows a unit type's picture on a tile and passes clicks on together with the tile itself, so one
 * handler can serve a whole grid.
 */
#include "screens/managers/fleet/FleetManagerUnit.h"

#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Items.h"
#include "screens/stats/GearLook.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

void FleetManagerUnit::Awake() {
    OnClicked.Subscribe(this, [this] { OnClick(*this); });
}

void FleetManagerUnit::SetUnitsData(const UnitsData* value) {
    unitsData = value;
    icon->SetSprite(GearLook::Sprite(value));
    // Without a type there is no building type to tint by, so the frame keeps its last tint.
    if (value) GearLook::Tint(*imageFrame, value->buildingtype);
}

void FleetManagerUnit::SetIsLocked(bool value) {
    Publish(isLocked, value);
    UpdateUI();
}

QPointF FleetManagerUnit::PositionRequirements() const {
    return CanvasCentreOf(*anchorRequirements);
}

}  // namespace vusk

#include "moc_FleetManagerUnit.cpp"
