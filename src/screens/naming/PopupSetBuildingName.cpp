/*
 * Proposes a random name and writes the confirmed one straight into the selected building's
 * record, answering within the call.
 */
#include "screens/naming/PopupSetBuildingName.h"

#include "screens/naming/RandomNames.h"
#include "state/records/PlayerBuilding.h"
#include "ui/VuskSelection.h"
#include "world/buildings/SceneBuilding.h"

namespace vusk {

std::string WidgetSetBuildingName::GetNextRandom() const {
    return RandomNames::GetRandomBuildingName();
}

void WidgetSetBuildingName::RequestConfirm(const std::string& text, Done callback) {
    const SceneBuilding* building = VuskSelection::Current().selectedBuilding.Get();
    if (building) building->playerBuilding->callName = text;
    // With no building selected the name is dropped and the answer is a failure.
    callback(building != nullptr);
}

}  // namespace vusk

#include "moc_PopupSetBuildingName.cpp"
