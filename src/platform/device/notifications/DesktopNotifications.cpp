#include "platform/device/notifications/DesktopNotifications.h"

#include "platform/device/Device.h"
#include "platform/engine/Time.h"

namespace vusk {

void DesktopNotifications::ShowDue() {
    std::erase_if(scheduled, [this](const auto& entry) {
        const Notification& notification = entry.second;
        const bool isDue = notification.fireTime.ToUtc() <= Time::DeviceUtc();
        if (isDue) device->ShowNotification(notification.title, notification.text);
        return isDue;
    });
}

}  // namespace vusk
