#include "platform/device/consent/SimulatedConsent.h"

#include "platform/base/Log.h"
#include "platform/device/ProfileFiles.h"
#include "platform/device/SimulatedSheet.h"

namespace vusk {

void SimulatedConsent::Connect(const std::string& /*languageCode*/,
                               std::function<void(Result<ConsentStatus>)> done) {
    isConnected = true;
    const auto stored = files->Read(ChoiceFile);
    done(stored ? ConsentStatus{.storedChoice = *stored == "accepted"}
                : ConsentStatus{.shouldCollectConsent = true});
}

void SimulatedConsent::ShowFirstLayer(std::function<void(bool)> onDismissed) {
    const auto answer = [this, onDismissed](bool isAccepted) {
        StoreChoice(*files, isAccepted);
        onDismissed(isAccepted);
    };
    SimulatedSheet::Show(
        this, SimulatedSheet::Translate("Device/PrivacyTitle"),
        SimulatedSheet::Translate("Device/PrivacyText"),
        {{SimulatedSheet::Translate("Device/PrivacyAccept"), [answer] { answer(true); }},
         {SimulatedSheet::Translate("Device/PrivacyRefuse"), [answer] { answer(false); }}});
}

void SimulatedConsent::StoreChoice(ProfileFiles& files, bool isAccepted) {
    if (const auto written = files.Write(ChoiceFile, isAccepted ? "accepted" : "refused"); !written)
        Log::Error("{}", written.Error());
}

}  // namespace vusk
