#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameController;
class VuskButton;

/// Explains the currencies, and leads on to the help pages.
class PopupResourcesHelpscreen : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;

    Inject<GameController> gameController;
    TEMPLATE_FIELD(VuskButton*, buttonOpenFAQ);
};

}  // namespace vusk
