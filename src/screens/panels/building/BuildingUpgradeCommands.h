#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

/// The panel of the selected building's next upgrade.
/// Placeholder: it shows nothing yet.
class BuildingUpgradeCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonClose;
};

}  // namespace vusk
