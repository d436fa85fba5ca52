#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"

namespace vusk {

/// Gets from the platform the credential with which an account is linked to it.
class ISignInManager {
public:
    using OnCredential = std::function<void(const std::string&)>;

    virtual ~ISignInManager() = default;

    /// Exactly one of the two callbacks runs. With the flag set, a failed quiet sign-in is an error
    /// instead of a reason to ask the player.
    virtual void Login(OnCredential resultCallback, std::function<void()> errorCallback,
                       bool useErrorFallbackIfQuickLoginFails) = 0;

    Event<> OnAuthorizationRevoked;
};

}  // namespace vusk
