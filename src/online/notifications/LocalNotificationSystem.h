#pragma once

#include <string>

#include "engine/core/DateTime.h"

/// Schedules the reminders that the player gets while away from the game.
class LocalNotificationSystem {
public:
    virtual ~LocalNotificationSystem() = default;

    virtual void InitLocalNotification() {}
    virtual void SendLocalNotification(int /*id*/, engine::Duration /*delay*/, const std::string& /*strTitle*/,
                                       const std::string& /*strMessage*/) {}
    virtual void CancelLocalNotification() {}
};
