#include "online/notifications/AOSLocalNotification.h"

#include "online/notifications/NotificationScheduler.h"

void AOSLocalNotification::SendLocalNotification(int id, engine::Duration delay, const std::string& strTitle,
                                                 const std::string& strMessage) {
    SendRepeatingNotification(id, delay, {}, strTitle, strMessage);
}

void AOSLocalNotification::SendRepeatingNotification(int id, engine::Duration delay, engine::Duration timeout,
                                                     const std::string& strTitle, const std::string& strMessage) {
    const auto milliseconds = [](engine::Duration span) {
        return span.ticks / engine::Duration::kTicksPerSecond * 1000;
    };
    auto* scheduler = engine::TheWorld().Find<NotificationScheduler>();
    if (!scheduler) return;
    m_listLocalNotificationID.push_back(id);
    scheduler->SetNotification({id, milliseconds(delay), strTitle, strMessage, milliseconds(timeout)});
}

void AOSLocalNotification::CancelLocalNotification() {
    for (const int id : std::exchange(m_listLocalNotificationID, {}))
        engine::TheWorld().Find<NotificationScheduler>()->CancelNotification(id);
}
