#pragma once

#include <functional>
#include <string>

#include "platform/base/NamedEnum.h"

namespace vusk {

NAMED_ENUM(SignInStatus, Success, UiSignInRequired, DeveloperError, NetworkError, InternalError,
           Canceled, AlreadyInProgress, Failed, NotAuthenticated);

/// The phone's game-services account, which vouches for the player to the backend.
class GameServicesClient {
public:
    struct Configuration {
        std::string oauthScope;
        bool requestsServerAuthCode = false;
        bool forcesCodeRefresh = false;
        bool hasDebugLog = false;
    };

    virtual ~GameServicesClient() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    /// Answers whether the player is signed in afterwards. A silent attempt shows nothing.
    virtual void Authenticate(bool isSilent, std::function<void(bool)> done) = 0;
    /// Prompts the player if that is needed.
    virtual void AuthenticateWithPrompt(std::function<void(SignInStatus)> done) = 0;

    /// Empty while nobody is signed in.
    virtual std::string ServerAuthCode() const = 0;
    /// A code is good for one backend call; this authenticates again for the next.
    virtual void RequestAnotherServerAuthCode(std::function<void(std::string)> done) = 0;
};

}  // namespace vusk
