#include "screens/widgets/PopupPrioCall.h"

#include "screens/panels/operation/OperationCommands.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "world/bonuses/PrioCallController.h"

namespace vusk {

void PopupPrioCall::Awake() {
    PopupConfirmOrCancel::Awake();
    buttonBack->AddOnClickListener(this, &PopupPrioCall::Hide);
}

void PopupPrioCall::Start() {
    const DateTime callTime =
        prioCallController->PrioCallTimeUtc().ToLocal(Time::DeviceUtcOffset());
    OperationCommands::SetCallerDetails(callTime, paramsTextCallerDetails);
}

}  // namespace vusk

#include "moc_PopupPrioCall.cpp"
