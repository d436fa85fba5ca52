/*
 * Offers random unit names and writes the confirmed name into the selected unit's record.
 */
#include "screens/naming/PopupSetUnitName.h"

#include "screens/naming/RandomNames.h"
#include "state/records/PlayerUnit.h"
#include "ui/VuskSelection.h"
#include "world/units/SceneUnit.h"

namespace vusk {

std::string WidgetSetUnitName::GetNextRandom() const {
    return RandomNames::GetRandomUnitName();
}

void WidgetSetUnitName::RequestConfirm(const std::string& text, Done callback) {
    const SceneUnit* unit = VuskSelection::Current().selectedUnit.Get();
    if (unit) unit->playerUnit->callName = text;
    // With no unit selected nothing is stored, and the result is false.
    callback(unit != nullptr);
}

}  // namespace vusk

#include "moc_PopupSetUnitName.cpp"
