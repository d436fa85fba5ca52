#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

class VuskButton;

/// Accept and cancel for whatever the player is placing: a building, the start or a new area.
class VerifyPlacementCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Without one the buttons do nothing.
    void SetCallback(std::function<void(bool isAccepted)> value) { callback = std::move(value); }
    void SetIsButtonAcceptInteractable(bool value);
    void SetIsButtonCancelAvailable(bool value);

    float FadeInDelay() const override { return 0.15F; }

private:
    void Awake() override;
    void Answer(bool isAccepted) const;

    TEMPLATE_FIELD(VuskButton*, buttonAccept);
    TEMPLATE_FIELD(VuskButton*, buttonCancel);

    std::function<void(bool)> callback;
};

}  // namespace vusk
