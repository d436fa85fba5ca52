#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

class TutorialInteractionController;
class VuskButton;

/// Accept and cancel for the flag of a patrol.
class PatrolCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() override;
    void SetIsButtonAcceptInteractable(bool value);

private:
    void Awake() override;
    void OnTutorialStep();

    Inject<TutorialInteractionController> tutorialGate;

    TEMPLATE_FIELD(VuskButton*, buttonAcceptCommand);
    TEMPLATE_FIELD(VuskButton*, buttonCancelCommand);
    /// The tutorial wants a flag first.
    TEMPLATE_STATE(bool, areButtonsHidden);
};

}  // namespace vusk
