/*
 * Fills the numbers into the area prompt and picks its wording.
 */
#include "screens/panels/PlaceAreasCommands.h"

#include "ui/kit/VuskText.h"

namespace vusk {

void PlaceAreasCommands::SetCurrentArea(int value) {
    locaParamsPlaceArea->SetParameterValue("AREA", std::to_string(value));
}

void PlaceAreasCommands::SetMaxAreas(int value) {
    locaParamsPlaceArea->SetParameterValue("MAX_AREAS", std::to_string(value));
    // The relocation flag is read here, so it must be set before this call. A value of 3 gets the
    // counting text, 1 or less one of the two single texts.
    if (value > 1) locaParamsPlaceArea->SetTerm("MainView/PlaceArea");
    else
        locaParamsPlaceArea->SetTerm(isRelocation ? "MainView/PlaceMovedArea"
                                                  : "MainView/PlaceNewArea");
}

}  // namespace vusk

#include "moc_PlaceAreasCommands.cpp"
