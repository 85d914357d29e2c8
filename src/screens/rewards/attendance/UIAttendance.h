#pragma once

#include "engine/core/DateTime.h"
#include "player/PlayerListeners.h"
#include "ui/lists/UIListBase.h"
#include "ui/popups/UIPopUp.h"

class PlayerGameInfo;
class UIAttendanceItem;
class UIAttendanceRewardItem;

/// One card for each day of the cycle.
class UIAttendanceList : public UIListBase {
public:
    /// Marks the day to be collected when `bTodayReward`, or else the one collected last, and scrolls to it.
    void SetInfo(const PlayerGameInfo& gameInfo, bool bTodayReward);
    UIAttendanceItem* GetTodayAttendanceItem() const;
};

/// The calendar of daily rewards. It holds the streak rule; its listener does the granting.
class UIAttendance : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_ATTENDANCE; }
    /// Refused while today's rewards are handed out.
    void Close() override;
    void SetEvent(CorvaneEventListeneItemDataDoubleParamItemInfo rewardEvent) {
        OnEventReward = std::move(rewardEvent);
    }
    /// Only shows the cycle.
    void SetInfo(PlayerGameInfo* gameInfo);
    /// Hands out the next day. `span` is the time since the midnight of the last grant.
    void SetInfo(PlayerGameInfo* gameInfo, engine::Duration span);

private:
    void OnDisabled() override { m_bShowAttendanceReward = false; }
    engine::Routine ShowAttendanceReward();
    void Grant(UIAttendanceRewardItem& slot);

    engine::Handle<PlayerGameInfo> m_getGameInfo;
    engine::Handle<UIAttendanceList> m_ListAttendance;
    bool m_bShowAttendanceReward = false;
    CorvaneEventListeneItemDataDoubleParamItemInfo OnEventReward;
};
