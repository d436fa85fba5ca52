#pragma once

#include "ui/popups/PopupConfirmOrCancel.h"

namespace vusk {

class PrioCallController;
class VuskText;

/// Offers a ringing call as a priority operation (confirm) or a regular one (cancel). Closing it
/// gives no answer, and the phone rings on.
class PopupPrioCall : public PopupConfirmOrCancel {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void Start() override;

    Inject<PrioCallController> prioCallController;
    TEMPLATE_FIELD(VuskButton*, buttonBack);
    TEMPLATE_FIELD(VuskText*, paramsTextCallerDetails);
};

}  // namespace vusk
