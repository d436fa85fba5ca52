#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "services/notifications/INotificationService.h"

namespace vusk {

class INotificationsLocalizer;
class NotificationCenter;

/// Schedules reminders with the device's notification center on the way to the background, and
/// cancels them all on the way back.
class AndroidLocalNotificationsService final : public INotificationService, public Behaviour {
public:
    bool HasUserPermission() const override { return hasUserPermission; }
    void CreateLocalReminder(const LocalNotificationSettings& settings) override;
    void RemoveLocalReminder(const std::string& identifier) override;

private:
    void Awake() override;
    void Start() override { StartRoutine(RequestPermission()); }
    Routine RequestPermission();
    void OnApplicationPause(bool isPaused);

    Inject<INotificationsLocalizer> localizer;
    Inject<NotificationCenter> notificationCenter;

    bool hasUserPermission = false;
};

}  // namespace vusk
