#pragma once

#include "backend/account/ISignInManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

class AppleAuthClient;
class Device;
class SecureKeyStore;

/// Signs in with Apple and answers an identity token: the stored one while it is good, else one
/// from the quiet sign-in, else one from asking the player. Only Apple's platforms bind it.
class SignInWithAppleManager final : public ISignInManager, public Behaviour {
public:
    void Login(OnCredential resultCallback, std::function<void()> errorCallback,
               bool useErrorFallbackIfQuickLoginFails) override;

private:
    struct Attempt {
        OnCredential succeed;
        std::function<void()> fail;
        bool isQuietOnly = false;
    };

    void Awake() override;
    void Update() override;

    void CheckStoredCredential(const Attempt& attempt);
    void QuickLogin(const Attempt& attempt);
    void LoginInteractively(const Attempt& attempt);
    void Revoke();

    Inject<AppleAuthClient> apple;
    Inject<SecureKeyStore> keyStore;
    Inject<Device> device;
};

}  // namespace vusk
