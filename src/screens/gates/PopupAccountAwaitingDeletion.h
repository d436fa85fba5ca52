#pragma once

#include <functional>

#include "ui/popups/VuskPopup.h"

namespace vusk {

class VuskButton;
class VuskText;

/// Blocks the game while the account waits to be deleted, and offers once to stop that. Whoever
/// opened it hides it.
class PopupAccountAwaitingDeletion : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCallback(std::function<void()> callback);

private:
    void Awake() override;

    TEMPLATE_FIELD(VuskButton*, buttonStopDeletion);
    TEMPLATE_FIELD(VuskText*, textDaysUntilDeletion);

    std::function<void()> onStopDeletion;
};

}  // namespace vusk
