#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

class VuskButton;

/// Accept and cancel for the flag of a patrol.
/// Placeholder: the hotspot tutorial neither hides nor locks its buttons yet.
class PatrolCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetIsButtonAcceptInteractable(bool value);

private:
    void Awake() override;

    TEMPLATE_FIELD(VuskButton*, buttonAcceptCommand);
    TEMPLATE_FIELD(VuskButton*, buttonCancelCommand);
};

}  // namespace vusk
