#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

/// The home button, and the buttons to the managers, the mastery and the league.
/// Placeholder: the home button does nothing, and there is no league badge.
class PlayAreaCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
