#pragma once

#include <cstdint>
#include <functional>

#include "core/hub/AppResumeReason.h"
#include "platform/engine/Event.h"

namespace vusk {

/// Lets one device at a time play an account, and counts play sessions.
class ISessionController {
public:
    virtual ~ISessionController() = default;

    virtual bool IsSessionValid() const = 0;
    /// -1 without a save game.
    virtual std::int64_t SessionId() const = 0;
    /// Answers whether this device may play. Trouble with the backend never locks a player out.
    virtual void CheckDuplicateLogin(std::function<void(bool)> callback) = 0;
    virtual void EvaluateNewSession(AppResumeReason reason, double minutesSincePause) = 0;

    /// Another device is playing right now.
    Event<> OnSessionInvalid;
    /// The last session was played on another device.
    Event<> OnDeviceHasChanged;
    Event<> OnShowLoadingHints;
    Event<> OnNewSession;
    Event<> OnNewSessionForInterstitials;
};

}  // namespace vusk
