#pragma once

#include <functional>

#include "ui/popups/VuskPopup.h"

namespace vusk {

class VuskButton;

/// Asks before the account is given up. It answers once, before it hides.
class PopupConfirmAccountDeletion : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCallback(std::function<void(bool isConfirmed)> value);
    /// A cheat that a released game leaves without effect.
    void DebugDisableText() {}

private:
    void Awake() override;

    TEMPLATE_FIELD(VuskButton*, buttonConfirm);
    TEMPLATE_FIELD(VuskButton*, buttonCancel);

    std::function<void(bool)> callback;
};

}  // namespace vusk
