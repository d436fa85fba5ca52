#pragma once

#include "ui/popups/PopupConfirmOrCancel.h"

namespace vusk {

class IGameSettings;
class PrioCallController;
class VuskText;

/// Offers a ringing call as a priority operation (confirm) or a regular one (cancel), and tells how
/// soon a priority operation is gone unless work on it has begun. Closing it gives no answer, and
/// the phone rings on.
class PopupPrioCall : public PopupConfirmOrCancel {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void Start() override;

    Inject<PrioCallController> prioCallController;
    Inject<IGameSettings> gameSettings;
    TEMPLATE_FIELD(VuskButton*, buttonBack);
    TEMPLATE_FIELD(VuskText*, paramsTextCallerDetails);
    TEMPLATE_FIELD(VuskText*, textTimeLimit);
};

}  // namespace vusk
