#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

/// The panel of the selected building.
/// Placeholder: it shows nothing yet.
class BuildingCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
