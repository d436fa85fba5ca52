/*
 * Puts a unit type's sprite in the frame and tints the frame by building type; given null, it
 * leaves the tint as it was.
 */
#include "screens/stats/WidgetUnitWithFrame.h"

#include "foundation/config/GameConfig.h"
#include "screens/stats/GearLook.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

void WidgetUnitWithFrame::SetData(const UnitsData* unitsData) {
    image->SetSprite(GearLook::Sprite(unitsData));
    if (unitsData) GearLook::Tint(colorElements, unitsData->buildingtype);
}

}  // namespace vusk

#include "moc_WidgetUnitWithFrame.cpp"
