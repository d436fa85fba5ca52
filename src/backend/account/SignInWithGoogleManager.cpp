/*
 * Asks the game services for a sign-in and answers with the server auth code, going on to a
 * second, interactive request only when the first reports that it needs one.
 */
#include "backend/account/SignInWithGoogleManager.h"

#include "platform/base/Log.h"
#include "platform/device/sign_in/GameServicesClient.h"

namespace vusk {

void SignInWithGoogleManager::Login(OnCredential resultCallback,
                                    std::function<void()> errorCallback,
                                    bool /*useErrorFallbackIfQuickLoginFails*/) {
    // Built before the first request because that request's answer hands it on to the second.
    const auto onInteractiveAnswer = Guard(this, [=, this](bool isSignedIn) {
        if (isSignedIn) return resultCallback(gameServices->ServerAuthCode());
        Log::Info("Google Failed to Authorize your login");
        errorCallback();
    });

    gameServices->AuthenticateWithPrompt(Guard(this, [=, this](SignInStatus status) {
        Log::Info("Game services sign-in status: {}", status);
        if (status == SignInStatus::Success) {
            resultCallback(gameServices->ServerAuthCode());
        } else if (status == SignInStatus::UiSignInRequired) {
            Log::Info("UI Sign In is Requred!");
            // Only this status earns a second try; any other one except Success goes straight to
            // the error callback.
            gameServices->Authenticate(false, onInteractiveAnswer);
        } else {
            Log::Info("Google Failed to Authorize your login {}", status);
            errorCallback();
        }
    }));
}

}  // namespace vusk
