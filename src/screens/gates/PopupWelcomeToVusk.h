#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameController;
class PopupHelper;
class VuskButton;

/// Asks a new player to accept the terms of use and the privacy policy, and opens both.
class PopupWelcomeToVusk : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;

    Inject<GameController> gameController;
    Inject<PopupHelper> popupHelper;

    TEMPLATE_FIELD(VuskButton*, buttonTermsOfUse);
    TEMPLATE_FIELD(VuskButton*, buttonPrivacyPolicy);
    TEMPLATE_FIELD(VuskButton*, buttonAccept);
};

}  // namespace vusk
