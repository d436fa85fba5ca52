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
    /// One area alone is not counted.
    void SetMaxAreas(int value);
    /// Whether the areas move with the home base, rather than being new.
    void SetIsRelocation(bool value) { isRelocation = value; }

private:
    TEMPLATE_FIELD(VuskText*, locaParamsPlaceArea);
    bool isRelocation = false;
};

}  // namespace vusk
