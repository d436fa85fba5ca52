#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace vusk {

/// A reminder for a player who is away. Its texts are terms of the category "Notifications".
struct LocalNotificationSettings {
    std::string locaCodeTitle;
    std::string locaCodeBody;
    /// Android shows none.
    std::string locaCodeSubtitle;
    double intervalHours = 96;
    /// A later reminder of the same identifier replaces it.
    std::string identifier = "[UNIQUE IDENTIFIER]";
};

/// Reminds absent players. Reminders exist only while the game is in the background.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual bool HasUserPermission() const = 0;
    virtual void CreateLocalReminder(const LocalNotificationSettings& settings) = 0;
    virtual void RemoveLocalReminder(const std::string& identifier) = 0;

    /// The game is going to the background: now is the time to create reminders.
    Event<> OnScheduleLocalNotifications;
};

}  // namespace vusk
