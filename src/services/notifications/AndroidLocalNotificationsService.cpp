/*
 * Fills the notification center when the game is paused and empties it on resume. On a pause,
 * features add their reminders through the event first, then the standing ones follow, all through
 * CreateLocalReminder. Ids are derived from the identifiers, so nothing has to be stored to cancel
 * a reminder later.
 */
#include "services/notifications/AndroidLocalNotificationsService.h"

#include <cstring>

#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/device/notifications/NotificationCenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "services/notifications/NotificationsLocalizer.h"

namespace vusk {
namespace {

constexpr const char* ChannelId = "LocalNotifications";
constexpr const char* SmallIconId = "icon_0";
constexpr const char* LargeIconId = "icon_1";

/// The reminders of every pause, beside those that features add.
std::vector<LocalNotificationSettings> StandingReminders() {
    return {
        {.locaCodeTitle = "NewCallsTitle",
         .locaCodeBody = "NewCallsBody",
         .intervalHours = 2,
         .identifier = "newCalls"},
        {.locaCodeTitle = "DailyTitle",
         .locaCodeBody = "DailyBody",
         .intervalHours = 24,
         .identifier = "daily"},
        {.locaCodeTitle = "MissedTitle", .locaCodeBody = "MissedBody", .identifier = "missed"},
    };
}

/// The same in every run, so that one run can cancel what another scheduled.
int IdOf(const std::string& identifier) {
    int id = 0;
    // Takes the first bytes of the hash, as many as an int holds; the result may be negative.
    std::memcpy(&id, Digest::Md5(identifier).data(), sizeof id);
    return id;
}

}  // namespace

void AndroidLocalNotificationsService::Awake() {
    // Done in Awake, ahead of any reminder, because each one is sent to this channel by its id.
    notificationCenter->RegisterChannel(
        {ChannelId, "Operator Notifications", "Generic notifications"});
    Engine::Current().OnApplicationPause.Subscribe(
        this, &AndroidLocalNotificationsService::OnApplicationPause);
}

Routine AndroidLocalNotificationsService::RequestPermission() {
    notificationCenter->RequestPermission();
    // The player answers in their own time, so this waits until the request is no longer pending.
    // Until then HasUserPermission says false.
    co_await Until{[this] {
        return notificationCenter->Permission() != NotificationPermission::RequestPending;
    }};
    hasUserPermission = notificationCenter->Permission() == NotificationPermission::Allowed;
}

void AndroidLocalNotificationsService::OnApplicationPause(bool isPaused) {
    if (!isPaused) {
        Log::Info("ClearLocalNotifications");
        return notificationCenter->CancelAll();
    }
    Log::Info("ScheduleLocalNotifications");
    OnScheduleLocalNotifications();
    // Sent after the features' reminders, so a standing one replaces a feature's reminder with the
    // same identifier.
    for (const LocalNotificationSettings& settings : StandingReminders())
        CreateLocalReminder(settings);
}

void AndroidLocalNotificationsService::CreateLocalReminder(
    const LocalNotificationSettings& settings) {
    // Times count from the moment of the call. For a pause on Monday at 20:00, "newCalls" is due
    // at 22:00, "daily" on Tuesday at 20:00, and "missed", with the default 96 hours, on Friday at
    // 20:00.
    notificationCenter->Send({.id = IdOf(settings.identifier),
                              .channelId = ChannelId,
                              .title = localizer->Localize(settings.locaCodeTitle),
                              .text = localizer->Localize(settings.locaCodeBody),
                              .fireTime = Time::DeviceLocal().AddHours(settings.intervalHours),
                              .smallIcon = SmallIconId,
                              .largeIcon = LargeIconId});
}

void AndroidLocalNotificationsService::RemoveLocalReminder(const std::string& identifier) {
    // Clears every reminder on display, whatever its identifier; only the scheduled one is picked
    // by id.
    notificationCenter->CancelAllDisplayed();
    notificationCenter->CancelScheduled(IdOf(identifier));
}

}  // namespace vusk
