#pragma once

#include <functional>
#include <optional>

#include "platform/base/Result.h"

namespace vusk {

/// What the consent module knows when it has started.
struct ConsentStatus {
    bool shouldCollectConsent = false;
    /// The player's last answer; none where no consent is required, or none was given yet.
    std::optional<bool> storedChoice;
};

/// The phone's module that asks for, and remembers, consent to analytics and personalised ads.
class ConsentSdk {
public:
    virtual ~ConsentSdk() = default;

    virtual void Connect(const std::string& languageCode,
                         std::function<void(Result<ConsentStatus>)> done) = 0;
    virtual bool IsConnected() const = 0;
    virtual void ShowFirstLayer(std::function<void(bool isAccepted)> onDismissed) = 0;
};

}  // namespace vusk
