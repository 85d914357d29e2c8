#pragma once

#include <vector>

#include "online/notifications/LocalNotificationSystem.h"

/// Hands the reminders to the world's `NotificationScheduler`.
class AOSLocalNotification : public LocalNotificationSystem {
public:
    /// The delay counts in whole seconds.
    void SendLocalNotification(int id, engine::Duration delay, const std::string& strTitle,
                               const std::string& strMessage) override;
    /// The same, and again after every `timeout`.
    void SendRepeatingNotification(int id, engine::Duration delay, engine::Duration timeout,
                                   const std::string& strTitle, const std::string& strMessage);
    /// Only those scheduled in this run.
    void CancelLocalNotification() override;

private:
    std::vector<int> m_listLocalNotificationID;
};
