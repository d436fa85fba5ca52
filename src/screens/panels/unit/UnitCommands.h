#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

/// The panel of the selected unit.
/// Placeholder: it shows nothing yet.
class UnitCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
