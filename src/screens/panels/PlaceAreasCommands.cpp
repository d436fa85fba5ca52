#include "screens/panels/PlaceAreasCommands.h"

#include "ui/kit/VuskText.h"

namespace vusk {

void PlaceAreasCommands::SetCurrentArea(int value) {
    locaParamsPlaceArea->SetParameterValue("AREA", std::to_string(value));
}

void PlaceAreasCommands::SetMaxAreas(int value) {
    locaParamsPlaceArea->SetParameterValue("MAX_AREAS", std::to_string(value));
}

}  // namespace vusk

#include "moc_PlaceAreasCommands.cpp"
