#pragma once

#include "platform/device/sign_in/GameServicesClient.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class ProfileFiles;

/// Game services for the desktop: a sheet offers two made-up accounts, and the profile remembers
/// the one chosen. Two profiles that choose the same account are one player's two devices.
class SimulatedGameServices final : public GameServicesClient, public Owner {
public:
    void Activate(const Configuration& /*configuration*/) override {}
    void Authenticate(bool isSilent, std::function<void(bool)> done) override;
    void AuthenticateWithPrompt(std::function<void(SignInStatus)> done) override;
    std::string ServerAuthCode() const override;
    void RequestAnotherServerAuthCode(std::function<void(std::string)> done) override;

    /// As if the player had signed in outside the game.
    static void SignInDevice(ProfileFiles& files, std::string_view account);

private:
    Inject<ProfileFiles> files;
};

}  // namespace vusk
