/*
 * Hands local notifications to the scheduler and remembers their ids, so that all of them can be
 * cancelled together. Both ways of sending fill in a Notification and pass through Schedule, the
 * one place where ids are recorded.
 */
#include "online/notifications/AOSLocalNotification.h"

#include "online/notifications/NotificationScheduler.h"

namespace {

// Dividing first drops parts of a second, so 2.7 seconds become 2000.
int64_t Milliseconds(engine::Duration span) { return span.ticks / engine::Duration::kTicksPerSecond * 1000; }

/// Red, green and blue as 0xRRGGBB; the alpha is dropped.
int Rgb(engine::Color color) {
    const uint32_t packed = color.Packed();
    // The packed value has red in its lowest byte, so red and blue change places: 0x0000FF becomes
    // 0xFF0000.
    return static_cast<int>((packed & 255) << 16 | (packed >> 8 & 255) << 8 | (packed >> 16 & 255));
}

}  // namespace

void AOSLocalNotification::SendLocalNotification(int id, engine::Duration delay, const std::string& strTitle,
                                                 const std::string& strMessage) {
    Schedule({.id = id, .delayMilliseconds = Milliseconds(delay), .title = strTitle, .message = strMessage});
}

void AOSLocalNotification::SendRepeatingNotification(int id, engine::Duration delay, engine::Duration timeout,
                                                     const std::string& strTitle, const std::string& strMessage,
                                                     engine::Color color, bool bSound, bool bVibrate, bool bLights,
                                                     const std::string& strBigIcon) {
    Schedule({.id = id,
              .delayMilliseconds = Milliseconds(delay),
              .title = strTitle,
              .message = strMessage,
              .repeatMilliseconds = Milliseconds(timeout),
              .sound = bSound,
              .vibrate = bVibrate,
              .lights = bLights,
              .bigIcon = strBigIcon,
              .color = Rgb(color)});
}

void AOSLocalNotification::Schedule(const Notification& notification) {
    auto* scheduler = engine::TheWorld().Find<NotificationScheduler>();
    if (!scheduler) return;
    // Recorded only once a scheduler was found. Where there was none, the list stays empty and
    // cancelling has nothing to look up.
    m_listLocalNotificationID.push_back(notification.id);
    scheduler->SetNotification(notification);
}

void AOSLocalNotification::CancelLocalNotification() {
    // The list is emptied as it is taken, so a second call does not cancel the same ids again.
    for (const int id : std::exchange(m_listLocalNotificationID, {}))
        engine::TheWorld().Find<NotificationScheduler>()->CancelNotification(id);
}
