#pragma once

#include <map>

#include "platform/device/notifications/NotificationCenter.h"
#include "platform/engine/Inject.h"

namespace vusk {

class Device;

/// Notifications for the desktop. They reach the system's tray only while the game's process runs,
/// so in practice while its window is minimised.
class DesktopNotifications final : public NotificationCenter {
public:
    void RegisterChannel(const NotificationChannel& /*channel*/) override {}
    void RequestPermission() override {}
    NotificationPermission Permission() const override { return NotificationPermission::Allowed; }

    void Send(const Notification& notification) override {
        scheduled[notification.id] = notification;
    }
    void CancelScheduled(int id) override { scheduled.erase(id); }
    /// A desktop's notifications go away by themselves.
    void CancelAllDisplayed() override {}
    void CancelAll() override { scheduled.clear(); }

    /// Called regularly by whoever drives the frames, since nothing ticks in the background.
    void ShowDue();

private:
    Inject<Device> device;

    std::map<int, Notification> scheduled;
};

}  // namespace vusk
