/*
 * Shows the cycle of daily rewards and, when a day is due, hands out its items one after another.
 * The overload with a span first applies the streak rule, then fills the cards and starts
 * ShowAttendanceReward, which grants through the listener and saves. Until that routine ends,
 * m_bShowAttendanceReward blocks closing and refilling, as the routine works on the cards on show.
 */
#include "screens/rewards/attendance/UIAttendance.h"

#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "engine/scene/Fields.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/rewards/attendance/UIAttendanceItem.h"
#include "ui/UISound.h"

QUORVI_COMPONENT(UIAttendanceList);
QUORVI_COMPONENT(UIAttendance);

using CorvaneDataManager::Rows;

void UIAttendanceList::SetInfo(const PlayerGameInfo& gameInfo, bool bTodayReward) {
    std::vector<const rtDataAttendance*> days;
    for (const rtDataAttendance* day : Rows<rtDataAttendance>()) days.push_back(day);
    const CAttendanceInfo& record = gameInfo.GetAttendanceInfo();
    const int nLastDay = record.m_nRewardLastDay;
    // With seven days and 3 collected, the day due is 3 % 7 + 1 = 4; with 7 collected it wraps to
    // 1. Without a reward due, the last collected day is marked, and 0 marks none. The empty check
    // avoids a division by zero.
    const int nToday = bTodayReward && !days.empty() ? nLastDay % static_cast<int>(days.size()) + 1 : nLastDay;
    FillAll<UIAttendanceItem>(days.size(), [&](UIAttendanceItem& card, int i) {
        card.SetInfo(*days[i], i + 1, i + 1 == nToday, i < nLastDay);
        card.SetRewardedItem(record);
    });

    constexpr int kDaysAbove = 2;
    InitScrollView();
    // Leaves two cards above the marked one: day 5 scrolls by two item heights, days 1 to 3 not at
    // all.
    m_ScrollView->MoveBy({0, std::max(0, nToday - 1 - kDaysAbove) * m_nItemHeight});
    m_ScrollView->RestrictWithinBounds(true);
}

UIAttendanceItem* UIAttendanceList::GetTodayAttendanceItem() const {
    for (UIListItemBase* row : m_listItem)
        if (auto* card = dynamic_cast<UIAttendanceItem*>(row); card && card->GetNode().IsActive() && card->m_bToday)
            return card;
    return nullptr;
}

void UIAttendance::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_ListAttendance", m_ListAttendance);
}

void UIAttendance::Close() {
    if (!m_bShowAttendanceReward) UIPopUp::Close();
}

void UIAttendance::SetInfo(PlayerGameInfo* gameInfo) {
    if (m_bShowAttendanceReward) return;
    m_getGameInfo = gameInfo;
    m_ListAttendance->SetInfo(*gameInfo, false);
}

void UIAttendance::SetInfo(PlayerGameInfo* gameInfo, engine::Duration span) {
    if (m_bShowAttendanceReward) return;
    m_getGameInfo = gameInfo;
    CAttendanceInfo& record = gameInfo->GetAttendanceInfo();
    // After a grant on Monday, all of Tuesday is under two days and continues the streak; from
    // Wednesday's midnight it starts again. A completed cycle starts again too.
    if (span.TotalDays() >= 2 || record.m_nRewardLastDay >= Rows<rtDataAttendance>().size()) {
        record.m_nRewardLastDay = 0;
        record.m_listRewarded.clear();
    }
    m_ListAttendance->SetInfo(*gameInfo, true);
    if (m_ListAttendance->GetTodayAttendanceItem()) StartRoutine(ShowAttendanceReward());
}

engine::Routine UIAttendance::ShowAttendanceReward() {
    m_bShowAttendanceReward = true;
    co_await engine::Seconds(1);
    UIAttendanceItem& today = *m_ListAttendance->GetTodayAttendanceItem();
    today.SetOpen();
    PlayUISound("FX_attendance");
    co_await engine::Seconds(0.5f);

    for (UIAttendanceRewardItem* slot : today.m_listUseRewardItem) {
        Grant(*slot);
        co_await engine::Seconds(0.5f);
    }
    CAttendanceInfo& record = m_getGameInfo->GetAttendanceInfo();
    // Counted only after the loop, because Grant takes the day number as m_nRewardLastDay + 1.
    ++record.m_nRewardLastDay;
    record.m_NextRewardDate = TimeManager::Instance()->GetCurUtcTimeZone().Midnight().WithKind(engine::DateKind::Utc);
    m_getGameInfo->SaveData();
    m_bShowAttendanceReward = false;
}

void UIAttendance::Grant(UIAttendanceRewardItem& slot) {
    slot.SetOpen();
    const std::shared_ptr<ItemInfo> drawn = OnEventReward(slot.m_rewardItemData, slot.m_nRewardItemCount);
    if (!drawn) return;
    CAttendanceInfo& record = m_getGameInfo->GetAttendanceInfo();
    CItemBaseInfo& result = *record.m_listRewarded.emplace_back(std::make_shared<CItemBaseInfo>());
    result.m_nDataIndex = drawn->GetItemData()->Index;
    // The one-based day, 4 when three are collected; UIAttendanceItem::SetRewardedItem matches it
    // with m_nDay to show the drawn item again later.
    result.m_CUID = record.m_nRewardLastDay + 1;
    slot.SetItemInfo(result.m_nDataIndex);
}
