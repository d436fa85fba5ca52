#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

class VuskText;

/// Tells the player which of the requested areas is being placed.
class PlaceAreasCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCurrentArea(int value);
    void SetMaxAreas(int value);

private:
    TEMPLATE_FIELD(VuskText*, locaParamsPlaceArea);
};

}  // namespace vusk
