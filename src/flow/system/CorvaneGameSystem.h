#pragma once

#include <memory>

#include "engine/core/DateTime.h"
#include "foundation/singletons/SceneSingleton.h"
#include "player/PlayerTypes.h"
#include "player/ports/SaveEntry.h"

class LocalNotificationSystem;

/// What happens when the player leaves the application and comes back: the start of the rest bonus, the reminders, and
/// the return to the title after a long absence.
class CorvaneGameSystem : public SceneSingleton<CorvaneGameSystem> {
public:
    /// The save entry through which the player state introduces itself. The first save of the player's record that
    /// fails is told to the player, since whatever is played after it may be lost.
    class Entry : public SaveEntry {
        void Init(PlayerGameInfo* gameInfo) override { Instance()->Init(gameInfo); }
        bool SavePlayerGameInfo(GameData& saveData) override;

        bool m_bToldOfFailure = false;
    };

    CorvaneGameSystem();
    ~CorvaneGameSystem() override;

    /// Only the first call counts.
    void Init(PlayerGameInfo* gameInfo);

    /// Schedules the reminder that the rest bonus is full.
    void SendLocalNotification();
    /// Schedules a reminder for each chest that is being unlocked.
    void SendBossRumbleUnlockChestLocalNotification();
    void SendLocalNotification(int id, engine::Duration delay, const std::string& strTitle,
                               const std::string& strMessage);
    void CancelLocalNotification();
    /// None before `Init`.
    LocalNotificationSystem* GetLocalNotification() const { return m_LocalNotificationSystem.get(); }

private:
    void OnAppPause(bool paused) override;
    void Pause();
    void Resume();
    bool MayNotify() const;

    std::unique_ptr<LocalNotificationSystem> m_LocalNotificationSystem;
    /// By the device's clock.
    engine::DateTime m_SystemPauseTime;
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    /// A pause that counts as time away is in progress.
    bool m_bPause = false;
    bool m_bReady = false;
};
