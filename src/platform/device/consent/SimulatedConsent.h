#pragma once

#include "platform/device/consent/ConsentSdk.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class ProfileFiles;

/// Consent for the desktop: a sheet asks once, and the profile remembers.
class SimulatedConsent final : public ConsentSdk, public Owner {
public:
    static constexpr std::string_view ChoiceFile = "device/consent";

    void Connect(const std::string& languageCode,
                 std::function<void(Result<ConsentStatus>)> done) override;
    bool IsConnected() const override { return isConnected; }
    void ShowFirstLayer(std::function<void(bool)> onDismissed) override;

    static void StoreChoice(ProfileFiles& files, bool isAccepted);

private:
    Inject<ProfileFiles> files;

    bool isConnected = false;
};

}  // namespace vusk
