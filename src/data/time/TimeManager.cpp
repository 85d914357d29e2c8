/*
 * Keeps a UTC time that starts from the device's clock, is replaced by each successful fetch and
 * grows by the frame time in between. The reset timers measure their ends against that time, and
 * each good fetch computes those ends anew. LoadTimeZone drives the three loading flags, which
 * decide whether OnFrame moves the time and whether UpdateTimeZone may start another fetch.
 */
#include "data/time/TimeManager.h"

#include <algorithm>

#include "data/time/TimeService.h"
#include "engine/core/Log.h"

using engine::DateTime;
using engine::Duration;

QUORVI_COMPONENT(TimeManager);

bool TimeManager::TimeZone::JsonDecode(std::string_view text) try {
    if (!SerializerJson::JsonDecode(text)) return false;
    const auto number = [this](std::string_view key) {
        int value = 0;
        GetJsonObjectValue(key, value);
        return value;
    };
    const auto date = DateTime::FromFields(number("year"), number("month"), number("day"), number("hours"),
                                           number("minutes"), number("seconds"));
    const int milliseconds = number("millis");
    if (!date || milliseconds < 0 || milliseconds > 999) return false;

    // The weekday is read only once the date has proved real. The reply's "Monday" becomes
    // "DOWNT_Monday" to match the enum, and a name that matches nothing counts as Sunday.
    GetJsonObjectValue("dayofweek", m_nDayOfWeek);
    const std::string weekday = std::string(kWeekdayPrefix) + GetJsonObjectValue("dayofweekName");
    m_eDayOfWeekName = engine::ParseEnum<DayOfWeekNameType>(weekday).value_or(DOWNT_Sunday);
    m_dateTimeZone = m_dateCurTimeZone = *date + Duration::FromMilliseconds(milliseconds);
    return true;
} catch (const engine::DataError&) {
    return false;
}

void TimeManager::OnCreated() {
    m_TimeZone.m_dateTimeZone = m_TimeZone.m_dateCurTimeZone = engine::TheWorld().GetClock().UtcNow();
}

void TimeManager::OnFrame() {
    if (m_bLoadTimeZoneComplete)
        m_TimeZone.m_dateCurTimeZone = GetCurUtcTimeZone() + Duration::FromSeconds(engine::UnscaledDeltaTime());
}

void TimeManager::Init() { StartRoutine(LoadTimeZone({this, &TimeManager::InitTimeZone})); }

void TimeManager::UpdateTimeZone() {
    if (!m_bLoadingTimeZone) Init();
}

engine::Routine TimeManager::LoadTimeZone(engine::Listener<void(DateTime)> callback) {
    // Clearing the flag for success also stops OnFrame, so the time stands still until a fetch
    // ends well.
    m_bLoadTimeZone = m_bLoadTimeZoneComplete = false;
    m_bLoadingTimeZone = true;
    const engine::HttpRequest request = engine::TheWorld().Get<TimeService>().Ask();
    co_await engine::Finished(request);

    m_bLoadTimeZoneComplete = !request.Failed() && m_TimeZone.JsonDecode(request.Body());
    if (m_bLoadTimeZoneComplete) {
        // The callback goes first, so after a fetch begun by Init the timers have their ends when
        // OnTimeFetched is heard. The loading flag is still set here, so a listener that calls
        // UpdateTimeZone starts nothing.
        callback(m_TimeZone.m_dateTimeZone);
        OnTimeFetched(m_TimeZone.m_dateTimeZone);
    } else {
        engine::LogWarning("Time Load Fail ({0})", request.Failed() ? request.Error() : "the reply holds no date");
    }
    m_bLoadTimeZone = true;
    m_bLoadingTimeZone = false;
}

void TimeManager::InitTimeZone(DateTime) {
    // Each end is the last time plus the gap, so repeated fetches give the same end: 08:00 with 6
    // hours is 14:00 each time.
    for (ResetTime& timer : m_listResetTime) timer.UpdateResetTime();
}

void TimeManager::UpdateInGamePlayTime() {
    m_fInGamePlayTime += engine::UnscaledDeltaTime();
    if (m_fInGamePlayTime < 60) return;
    // The remainder is kept: 59.9 seconds and a frame of 0.2 leave 0.1 and count one minute.
    m_fInGamePlayTime -= 60;
    ++m_nInGamePlayTimeTotalMinutes;
}

void TimeManager::AddResetTime(ResetTimeType type, DateTime lastTime, int hours) {
    m_listResetTime.push_back({type, hours, Duration::FromHours(hours), lastTime, {}});
}

// The pointer leads into the vector, so a later AddResetTime may invalidate it. Of two timers of
// one type, the first is found.
TimeManager::ResetTime* TimeManager::GetResetTime(ResetTimeType type) {
    const auto found = std::ranges::find(m_listResetTime, type, &ResetTime::GetResetTimeType);
    return found == m_listResetTime.end() ? nullptr : &*found;
}

// This can change the timer. With a gap of 24 hours, an end 100 hours ahead is pulled back to 48
// hours ahead, and the last time moves to 24 hours ahead to stay one gap before it.
Duration TimeManager::GetResetRemainTime(ResetTimeType type) {
    ResetTime* timer = GetResetTime(type);
    if (!timer) return {};
    // A timer restored from a saved end starts its period there, so an honest one may end two periods ahead.
    if (SettleNextTime(timer->m_nextResetTime, timer->m_gapResetTime + timer->m_gapResetTime, GetCurUtcTimeZone()))
        timer->m_lastResetTime = timer->m_nextResetTime - timer->m_gapResetTime;
    return timer->m_nextResetTime - GetCurUtcTimeZone();
}

bool TimeManager::IsResetTimePass(ResetTimeType type) {
    // The timer must be looked up first, because a missing one has zero time remaining and would
    // count as passed.
    return GetResetTime(type) && GetResetRemainTime(type) <= Duration{};
}

DateTime TimeManager::RefreshResetTime(ResetTimeType type, std::optional<DateTime> time) {
    ResetTime* timer = GetResetTime(type);
    if (!timer) return {};
    // Without a given time the new period starts at the old end, not now. If a 24-hour timer ended
    // 50 hours ago, its next end is 26 hours ago and has passed as well.
    timer->m_lastResetTime = time.value_or(timer->m_nextResetTime);
    return timer->UpdateResetTime();
}

bool TimeManager::SettleLastTime(DateTime& last, DateTime now) {
    if (last <= now) return false;
    last = now.WithKind(last.Kind());
    return true;
}

bool TimeManager::SettleNextTime(DateTime& next, Duration period, DateTime now) {
    // An end exactly one period ahead stays, and so does one in the past. With a period of 6
    // hours, an end 100 hours ahead becomes 6 hours ahead, in the kind the date already had.
    if (next - now <= period) return false;
    next = (now + period).WithKind(next.Kind());
    return true;
}
