#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/NamedEnum.h"
#include "platform/engine/Event.h"

namespace vusk {

NAMED_ENUM(AppleCredentialState, Revoked, Authorized, NotFound, Transferred);

struct AppleIdCredential {
    std::string userId;
    std::string email;
    std::string identityToken;
};

struct AppleAuthError {
    static constexpr int Canceled = 1001;

    int code = 0;
    std::string domain;
    std::string description;
    std::string failureReason;
};

/// Sign in with Apple. Only Apple's platforms bind one.
class AppleAuthClient {
public:
    /// None for a credential that is no Apple ID.
    using OnCredential = std::function<void(const std::optional<AppleIdCredential>&)>;
    using OnError = std::function<void(const AppleAuthError&)>;

    virtual ~AppleAuthClient() = default;

    /// Answers wait until this is called.
    virtual void DeliverAnswers() = 0;
    virtual void QueryCredentialState(const std::string& userId,
                                      std::function<void(AppleCredentialState)> onState,
                                      OnError onError) = 0;
    virtual void QuickLogin(OnCredential onCredential, OnError onError) = 0;
    /// Interactive; asks for the full name and the e-mail address.
    virtual void LoginWithAppleId(OnCredential onCredential, OnError onError) = 0;

    Event<> OnCredentialsRevoked;
};

/// The platform's store for small secrets, bound together with `AppleAuthClient`.
class SecureKeyStore {
public:
    virtual ~SecureKeyStore() = default;

    /// Empty for a missing key.
    virtual std::string Get(const std::string& key) const = 0;
    /// None deletes the key.
    virtual void Set(const std::string& key, const std::optional<std::string>& value) = 0;
};

}  // namespace vusk
