/*
 * Proposes the area's initial name and confirms within the call.
 */
#include "screens/naming/PopupSetAreaName.h"

#include "map/areas/PlayAreasController.h"

namespace vusk {

std::string WidgetSetAreaName::GetNextRandom() const {
    return playAreasController->GetInitialName(playArea);
}

void WidgetSetAreaName::RequestConfirm(const std::string& text, Done callback) {
    // Stored before the callback, whose listeners may read it through ConfirmedName.
    confirmedName = text;
    callback(true);
}

}  // namespace vusk

#include "moc_PopupSetAreaName.cpp"
