#include "online/notifications/AOSLocalNotification.h"

#include "online/notifications/NotificationScheduler.h"

void AOSLocalNotification::SendLocalNotification(int id, engine::Duration delay, const std::string& strTitle,
                                                 const std::string& strMessage) {
    auto* scheduler = engine::TheWorld().Find<NotificationScheduler>();
    if (!scheduler) return;
    m_listLocalNotificationID.push_back(id);
    scheduler->SetNotification({id, delay.ticks / engine::Duration::kTicksPerSecond * 1000, strTitle, strMessage});
}

void AOSLocalNotification::CancelLocalNotification() {
    for (const int id : std::exchange(m_listLocalNotificationID, {}))
        engine::TheWorld().Find<NotificationScheduler>()->CancelNotification(id);
}
