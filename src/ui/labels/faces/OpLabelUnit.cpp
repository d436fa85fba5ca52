/*
 * Looks up from a unit's name how to draw it: `OpLabelUnit` takes a picture and a frame, the other
 * two only a colour.
 */
#include "ui/labels/faces/OpLabelUnit.h"

#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Colors.h"

namespace vusk {
namespace {

QColor MainColorOf(const GameConfig& gameConfig, std::string_view unitName) {
    const UnitTypeConfig* config = gameConfig.unitsConfig.FindClassConfig(unitName);
    // A name without configuration turns gray.
    return config ? ToQt(config->mainColor) : Qt::gray;
}

}  // namespace

void OpLabelUnit::SetUnitName(std::string_view value) {
    // `OperationLabelFace` sets the names each time it is shown; the same name again ends here,
    // before any lookup.
    if (unitName == value) return;
    unitName = value;
    const UnitsConfig& configs = gameConfig->unitsConfig;
    const UnitConfig* unit = configs.FindConfig(value);
    // The frame hangs on the unit's building type, so an unknown unit gets neither picture nor
    // frame.
    const UnitTypeConfig* type = unit ? configs.FindConfig(unit->buildingType) : nullptr;
    unitIcon->SetSprite(unit ? unit->unitSpriteOnMap : "");
    SetSprite(type ? type->spriteUnitFrame : "");
}

void OpLabelDot::SetUnitName(std::string_view value) {
    if (unitName == value) return;
    unitName = value;
    SetTint(MainColorOf(*gameConfig, value));
}

void OperationLabelUnitSegment::SetUnitName(std::string_view value) {
    Publish(color, MainColorOf(*gameConfig, value));
}

}  // namespace vusk

#include "moc_OpLabelUnit.cpp"
