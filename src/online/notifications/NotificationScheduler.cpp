/*
 * Holds each reminder under its id with the UTC time it falls due, and while the game is paused
 * shows the ones whose time has come.
 */
#include "online/notifications/NotificationScheduler.h"

using engine::TheWorld;

namespace {

engine::DateTime FromNow(int64_t milliseconds) {
    return TheWorld().GetClock().UtcNow() + engine::Duration::FromMilliseconds(static_cast<double>(milliseconds));
}

}  // namespace

void DesktopNotifications::SetNotification(const Notification& notification) {
    m_waiting[notification.id] = {FromNow(notification.delayMilliseconds), notification};
}

void DesktopNotifications::WhilePaused() {
    const engine::DateTime now = TheWorld().GetClock().UtcNow();
    const auto& notify = TheWorld().GetDevice().notify;
    for (auto entry = m_waiting.begin(); entry != m_waiting.end();) {
        auto& [due, notification] = entry->second;
        const bool bDue = due <= now;
        if (bDue && notify) notify(notification.title, notification.message);
        // Counts from now and not from the old due time, so a long gap gives one showing, not one
        // for each repeat missed.
        if (bDue) due = FromNow(notification.repeatMilliseconds);
        entry = bDue && notification.repeatMilliseconds <= 0 ? m_waiting.erase(entry) : std::next(entry);
    }
}
