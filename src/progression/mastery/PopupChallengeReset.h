#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class ComboController;
class VuskButton;
class VuskText;

/// Tells the player that the combo meter has started over.
class PopupChallengeReset : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The level that the player had reached.
    void SetComboLevel(int value);

private:
    void Awake() override;

    Inject<ComboController> comboController;
    TEMPLATE_FIELD(VuskButton*, buttonClose);
    TEMPLATE_FIELD(VuskText*, textComboLevel);
    TEMPLATE_FIELD(VuskText*, textResetTime);
    TEMPLATE_FIELD(QQuickItem*, goLevelZero);
    TEMPLATE_FIELD(QQuickItem*, goLevelAboveZero);
};

}  // namespace vusk
