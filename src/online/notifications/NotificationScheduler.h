#pragma once

#include <map>
#include <string>

#include "engine/scene/World.h"

/// A reminder as a platform's scheduler takes it.
struct Notification {
    int id = 0;
    int64_t delayMilliseconds = 0;
    std::string title, message;
    /// 0 for one that comes once.
    int64_t repeatMilliseconds = 0;
    bool sound = true, vibrate = true, lights = true;
    /// None when empty.
    std::string bigIcon;
    std::string smallIcon = "notify_icon_small";
    /// 0xRRGGBB.
    int color = 0xFFFFFF;
};

/// The platform's scheduler. A world need not have one.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    /// Replaces a waiting one of the same id. The time need not be kept exactly.
    virtual void SetNotification(const Notification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
};

/// The embedded scheduler: it shows the desktop's notifications while the game is minimised.
class DesktopNotifications : public NotificationScheduler, public engine::System {
public:
    void SetNotification(const Notification& notification) override;
    void CancelNotification(int id) override { m_waiting.erase(id); }
    void WhilePaused() override;

private:
    struct Waiting {
        engine::DateTime due;
        Notification notification;
    };
    std::map<int, Waiting> m_waiting;
};
