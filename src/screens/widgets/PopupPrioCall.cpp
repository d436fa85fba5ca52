/*
 * Fills in the priority call popup when it starts: the caller's details with the time of the call,
 * and the time limit from the game settings. The answers themselves are left to the base class;
 * this one only adds a back button that hides the popup.
 */
#include "screens/widgets/PopupPrioCall.h"

#include <QLocale>

#include "foundation/settings/IGameSettings.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/device/Device.h"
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
    // The call time is kept in UTC and is shown in the device's local time.
    const DateTime callTime =
        prioCallController->PrioCallTimeUtc().ToLocal(Time::DeviceUtcOffset());
    OperationCommands::SetCallerDetails(callTime, paramsTextCallerDetails);

    // Driving there does not stop the clock: only work on it does.
    const double minutes = gameSettings->GetFloat("prioOpDespawnTime", 2);
    const QLocale culture(QString::fromStdString(Inject<Device>()->CultureName()));
    // Only exactly 1 minute passes the count 1; 1.5 or 2 passes 0. The number has at most three
    // significant digits and the culture's decimal sign, so 2.5 reads "2,5" in German.
    textTimeLimit->SetTerm(VuskExtensions::CountedTerm("PrioCall/TimeLimit", minutes == 1 ? 1 : 0),
                           {{"MINUTES", culture.toString(minutes, 'g', 3).toStdString()}});
}

}  // namespace vusk

#include "moc_PopupPrioCall.cpp"
