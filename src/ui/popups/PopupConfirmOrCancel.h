#pragma once

#include <functional>

#include "ui/popups/VuskPopup.h"

namespace vusk {

class VuskButton;

/// A yes-or-no question. It answers once, before it hides.
class PopupConfirmOrCancel : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCallback(std::function<void(bool isConfirmed)> value);

protected:
    /// An override calls this.
    void Awake() override;

    TEMPLATE_FIELD(VuskButton*, buttonConfirm);
    TEMPLATE_OPTION(VuskButton*, buttonCancel);

private:
    void Answer(bool isConfirmed);

    std::function<void(bool)> callback;
    bool isAnswered = false;
};

/// Asks before a progression operation that the player could solve is exchanged.
class PopupConfirmProgressionReroll : public PopupConfirmOrCancel {
    Q_OBJECT
    QML_ELEMENT
};

/// Asks before a challenge with progress is exchanged.
class PopupConfirmChallengeReroll : public PopupConfirmOrCancel {
    Q_OBJECT
    QML_ELEMENT
};

/// Warns that the device is running out of storage.
class PopupDiskSpaceLow : public PopupConfirmOrCancel {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
