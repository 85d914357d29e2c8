#include "online/notifications/NotificationScheduler.h"

using engine::TheWorld;

void DesktopNotifications::SetNotification(const Notification& notification) {
    const auto delay = engine::Duration::FromMilliseconds(static_cast<double>(notification.delayMilliseconds));
    m_waiting[notification.id] = {TheWorld().GetClock().UtcNow() + delay, notification};
}

void DesktopNotifications::WhilePaused() {
    const engine::DateTime now = TheWorld().GetClock().UtcNow();
    const auto& notify = TheWorld().GetDevice().notify;
    std::erase_if(m_waiting, [&](const auto& entry) {
        const auto& [due, notification] = entry.second;
        if (due <= now && notify) notify(notification.title, notification.message);
        return due <= now;
    });
}
