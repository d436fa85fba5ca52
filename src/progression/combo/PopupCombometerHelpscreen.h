#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameController;
class VuskButton;

/// Explains the combo meter and links to the help page.
class PopupCombometerHelpscreen : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
    void OnButtonFAQ();

    Inject<GameController> gameController;
    TEMPLATE_OPTION(VuskButton*, buttonFAQ);
};

}  // namespace vusk
