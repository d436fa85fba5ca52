#pragma once

#include "ui/kit/VuskButton.h"

namespace vusk {

class PrioCallController;
class RadialFill;

/// The ringing phone of the map screen. Its ring empties as the call runs out.
class ButtonPrioCall : public VuskButton {
    Q_OBJECT
    QML_ELEMENT

private:
    void Update() override;

    Inject<PrioCallController> prioCallController;
    TEMPLATE_FIELD(RadialFill*, progressButtonPrioCall);
};

}  // namespace vusk
