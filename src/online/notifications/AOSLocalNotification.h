#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "online/notifications/LocalNotificationSystem.h"
#include "online/notifications/NotificationScheduler.h"

/// Hands the reminders to the world's `NotificationScheduler`.
class AOSLocalNotification : public LocalNotificationSystem {
public:
    /// The delay counts in whole seconds.
    void SendLocalNotification(int id, engine::Duration delay, const std::string& strTitle,
                               const std::string& strMessage) override;
    /// Comes again after every `timeout`, and is shown as the arguments say.
    void SendRepeatingNotification(int id, engine::Duration delay, engine::Duration timeout,
                                   const std::string& strTitle, const std::string& strMessage, engine::Color color,
                                   bool bSound, bool bVibrate, bool bLights, const std::string& strBigIcon);
    /// Only those scheduled in this run.
    void CancelLocalNotification() override;

private:
    void Schedule(const Notification& notification);

    std::vector<int> m_listLocalNotificationID;
};
