/*
 * Gets an Apple identity token in three stages, each the fallback of the one before: the stored
 * token, the quiet sign-in, then the sign-in that asks the player. One Attempt, copied into the
 * lambdas of each stage, carries both callbacks along, so the stage that settles the matter calls
 * them directly. The key store links one login to the next: a successful sign-in writes the user
 * id and token that the first stage reads later, and a revocation clears them. The client's
 * answers are pumped from Update.
 */
#include "backend/account/SignInWithAppleManager.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/sign_in/AppleAuthClient.h"

namespace vusk {
namespace {

constexpr const char* UserIdKey = "VUSK_APPLE_USER_ID";
constexpr const char* EmailKey = "VUSK_APPLE_USER_EMAIL";
constexpr const char* IdentityTokenKey = "VUSK_APPLE_USER_IDENTITY_TOKEN";

// Apple can answer with a credential that carries no token. That counts as no credential, because
// the token is what the caller is waiting for.
bool HasToken(const std::optional<AppleIdCredential>& credential) {
    return credential && !credential->identityToken.empty();
}

void LogQuickLoginFailure(const AppleAuthError& error) {
    const auto details = fmt::format("{}-{}-{}-{}", error.domain, error.code, error.description,
                                     error.failureReason);
    // A cancelled quiet sign-in is an ordinary outcome and only warns; every other code is logged
    // as an error. Neither ends the attempt, which the caller carries on.
    if (error.code != AppleAuthError::Canceled)
        return Log::Error("Sign in with Apple QuickLogin failed: {}", details);
    Log::Warning(
        "Sign in with Apple QuickLogin failed. This is okay if users want to play with an unlinked "
        "account. Details: {}",
        details);
}

}  // namespace

void SignInWithAppleManager::Awake() {
    if (apple.Find()) apple->OnCredentialsRevoked.Subscribe(this, &SignInWithAppleManager::Revoke);
}

void SignInWithAppleManager::Update() {
    if (apple.Find()) apple->DeliverAnswers();
}

void SignInWithAppleManager::Login(OnCredential resultCallback, std::function<void()> errorCallback,
                                   bool useErrorFallbackIfQuickLoginFails) {
    // Without a client the error callback runs before Login returns, whereas the other outcomes
    // can come from a later answer.
    if (!apple.Find()) {
        Log::Warning("Sign in with Apple is not supported on {}", device->OperatingSystem());
        return errorCallback();
    }
    CheckStoredCredential({resultCallback, errorCallback, useErrorFallbackIfQuickLoginFails});
}

void SignInWithAppleManager::CheckStoredCredential(const Attempt& attempt) {
    const std::string userId = keyStore->Get(UserIdKey);
    // The credential state can only be asked for a known user, so a device without a stored id
    // goes straight to the quiet sign-in.
    if (Text::IsBlank(userId)) return QuickLogin(attempt);

    const auto onState = [this, attempt](AppleCredentialState state) {
        // Read when the answer arrives and not when the question is sent, so a Revoke in between
        // is noticed.
        const std::string token = keyStore->Get(IdentityTokenKey);
        if (state != AppleCredentialState::Authorized) {
            Log::Warning("Sign in with Apple credentials are {}", state);
        } else if (token.empty()) {
            Log::Warning(
                "Credential state was Authorized but IdentityToken is null or empty. Invoking "
                "Error "
                "Callback.");
        } else {
            Log::Info("Sign in with Apple are still valid");
            return attempt.succeed(token);
        }
        // Reached both for a state other than Authorized and for an authorized user whose token is
        // missing. Either way the stored login is given up and a new token is sought.
        QuickLogin(attempt);
    };
    apple->QueryCredentialState(
        userId, Guard(this, onState),
        Guard(this, [this, attempt](const AppleAuthError&) { QuickLogin(attempt); }));
}

void SignInWithAppleManager::QuickLogin(const Attempt& attempt) {
    const auto onCredential = [this, attempt](const std::optional<AppleIdCredential>& credential) {
        if (!HasToken(credential)) {
            Log::Error("Sign in with Apple QuickLogin failed: Invalid/null credential");
            return LoginInteractively(attempt);
        }
        // Id and token are stored together and before the caller hears of success, so the next
        // Login can stop at the first stage.
        keyStore->Set(UserIdKey, credential->userId);
        keyStore->Set(IdentityTokenKey, credential->identityToken);
        attempt.succeed(credential->identityToken);
    };
    const auto onError = [this, attempt](const AppleAuthError& error) {
        LogQuickLoginFailure(error);
        LoginInteractively(attempt);
    };
    apple->QuickLogin(Guard(this, onCredential), Guard(this, onError));
}

void SignInWithAppleManager::LoginInteractively(const Attempt& attempt) {
    // The last point before the player would see a prompt. A quiet-only attempt ends here,
    // whichever way the quiet sign-in failed.
    if (attempt.isQuietOnly) return attempt.fail();

    const auto onCredential = [this, attempt](const std::optional<AppleIdCredential>& credential) {
        if (!HasToken(credential)) {
            Log::Error("Unable to get credentials for Sign In With Apple");
            return attempt.fail();
        }
        keyStore->Set(UserIdKey, credential->userId);
        // Apple tells the address only the first time.
        if (!Text::IsBlank(credential->email)) keyStore->Set(EmailKey, credential->email);
        keyStore->Set(IdentityTokenKey, credential->identityToken);
        attempt.succeed(credential->identityToken);
    };
    apple->LoginWithAppleId(Guard(this, onCredential), [attempt](const AppleAuthError& error) {
        Log::Error("Unable to perform Sign In With Apple: {}", error.code);
        attempt.fail();
    });
}

void SignInWithAppleManager::Revoke() {
    // All three go before the event is raised, so a listener that calls Login at once finds no
    // user id and cannot be given the revoked token.
    for (const char* key : {UserIdKey, EmailKey, IdentityTokenKey})
        keyStore->Set(key, std::nullopt);
    OnAuthorizationRevoked();
}

}  // namespace vusk
