#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameController;
class VuskButton;

/// Prepares the player for the phone's question about tracking, and then has the tutorial start.
class PopupTrackingTransparency : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised once.
    Event<> OnConfirm;

private:
    void Awake() override;
    void Start() override;
    void Confirm();

    Inject<GameController> gameController;

    TEMPLATE_FIELD(VuskButton*, buttonConfirm);
};

}  // namespace vusk
