#pragma once

#include "platform/base/Log.h"
#include "services/notifications/INotificationService.h"

namespace vusk {

/// Logs reminders instead of scheduling them. The game does not bind it.
class DummyLocalNotificationsService final : public INotificationService {
public:
    bool HasUserPermission() const override { return true; }
    void CreateLocalReminder(const LocalNotificationSettings& settings) override {
        Log::Info("Dummy notification service -CreateLocalReminder: {} - {} hours",
                  settings.identifier, settings.intervalHours);
    }
    void RemoveLocalReminder(const std::string& identifier) override {
        Log::Info("Dummy notification service -RemoveLocalReminder: {}", identifier);
    }
};

/// What iOS would bind: there the game sends no reminders.
class IOSLocalNotificationService final : public INotificationService {
public:
    bool HasUserPermission() const override { return false; }
    void CreateLocalReminder(const LocalNotificationSettings& /*settings*/) override {}
    void RemoveLocalReminder(const std::string& /*identifier*/) override {}
};

}  // namespace vusk
