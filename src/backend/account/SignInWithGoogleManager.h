#pragma once

#include "backend/account/ISignInManager.h"
#include "platform/engine/Inject.h"

namespace vusk {

class GameServicesClient;

/// Signs in to Android's game services and answers a server auth code.
class SignInWithGoogleManager final : public ISignInManager, public Owner {
public:
    void Login(OnCredential resultCallback, std::function<void()> errorCallback,
               bool useErrorFallbackIfQuickLoginFails) override;

private:
    Inject<GameServicesClient> gameServices;
};

}  // namespace vusk
