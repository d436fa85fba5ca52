#pragma once

#include <string>

#include "platform/base/DateTime.h"

namespace vusk {

enum class NotificationPermission {
    NotRequested,
    Allowed,
    Denied,
    DeniedForGood,
    RequestPending,
    Blocked
};

/// A group of notifications that the user can switch off. Ours neither buzz nor light up.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    /// One with the id of another that is still scheduled replaces it.
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

/// Shows the player messages at later times, outside the game.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;

    virtual void Send(const Notification& notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAll() = 0;
};

}  // namespace vusk
