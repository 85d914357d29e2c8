#pragma once

#include <vector>

#include "data/serializers/SerializerJson.h"
#include "engine/core/Listener.h"
#include "foundation/singletons/SceneSingleton.h"

QUORVI_ENUM(DayOfWeekNameType, DOWNT_Monday, DOWNT_Tuesday, DOWNT_Wednesday, DOWNT_Thursday, DOWNT_Friday,
            DOWNT_Saturday, DOWNT_Sunday);
/// What stands before the English name in each `DayOfWeekNameType`.
inline constexpr std::string_view kWeekdayPrefix = "DOWNT_";

QUORVI_ENUM(ResetTimeType, RTT_NEWSSTAND, RTT_CAMPSITE_EVENT);

/// The game's UTC time. It is fetched from the time service and moved on by the frames, whatever the device's clock
/// does. It stands still during a fetch and after a failed one.
class TimeManager : public SceneSingleton<TimeManager> {
public:
    /// The service's reply.
    class TimeZone : public SerializerJson {
    public:
        /// False, with the times unchanged, unless the reply holds a real date.
        bool JsonDecode(std::string_view text) override;

        int m_nDayOfWeek = 1;
        DayOfWeekNameType m_eDayOfWeekName = DOWNT_Monday;
        /// As it was fetched, and as it has moved on since.
        engine::DateTime m_dateTimeZone, m_dateCurTimeZone;
    };

    /// A period of whole hours. It never catches up: whoever finds it passed starts the next one.
    struct ResetTime {
        ResetTimeType GetResetTimeType() const { return m_eType; }
        engine::DateTime UpdateResetTime() { return m_nextResetTime = m_lastResetTime + m_gapResetTime; }

        ResetTimeType m_eType;
        int m_nHourGapTime;
        engine::Duration m_gapResetTime;
        engine::DateTime m_lastResetTime, m_nextResetTime;
    };

    void Init();
    /// Fetches the time again, unless a fetch is running.
    void UpdateTimeZone();
    /// The callback runs only on success.
    engine::Routine LoadTimeZone(engine::Listener<void(engine::DateTime)> callback);
    /// Heard after each fetch that ends well, with the time fetched.
    engine::Listener<void(engine::DateTime)> OnTimeFetched;

    engine::DateTime GetCurUtcTimeZone() const { return m_TimeZone.m_dateCurTimeZone; }
    /// Whether the last fetch has ended, well or not.
    bool IsLoadedTimeZone() const { return m_bLoadTimeZone; }
    bool IsLoadingTimeZone() const { return m_bLoadingTimeZone; }
    /// Whether it ended well.
    bool IsLoadTimeZoneComplete() const { return m_bLoadTimeZoneComplete; }

    /// Counts this frame as time spent in battle.
    void UpdateInGamePlayTime();
    int GetInGamePlayTimeTotalMinutes() const { return m_nInGamePlayTimeTotalMinutes; }

    /// Its end stays unset until the next successful fetch or refresh.
    void AddResetTime(ResetTimeType type, engine::DateTime lastTime, int hours);
    /// None when there is no such timer; the functions below then give zero or false.
    ResetTime* GetResetTime(ResetTimeType type);
    /// Negative once it has passed.
    engine::Duration GetResetRemainTime(ResetTimeType type);
    bool IsResetTimePass(ResetTimeType type);
    /// Starts the next period at the end of the last one, or at the given time, and answers its end.
    engine::DateTime RefreshResetTime(ResetTimeType type, std::optional<engine::DateTime> time = {});

    // A date that a rule stored from an earlier reading of a clock, brought back to the present. A clock that once
    // read far ahead must not hold a wait for ever once it reads true again, while an honest clock never moves a
    // date. Each stores what it answers, and says whether it moved the date.

    /// A last time that lies ahead of now counts as now.
    static bool SettleLastTime(engine::DateTime& last, engine::DateTime now);
    /// An end more than its own period ahead of now is one period from now.
    static bool SettleNextTime(engine::DateTime& next, engine::Duration period, engine::DateTime now);

private:
    void OnCreated() override;
    void OnFrame() override;
    void InitTimeZone(engine::DateTime time);

    TimeZone m_TimeZone;
    std::vector<ResetTime> m_listResetTime;
    float m_fInGamePlayTime = 0;
    int m_nInGamePlayTimeTotalMinutes = 0;
    bool m_bLoadTimeZone = false, m_bLoadingTimeZone = false, m_bLoadTimeZoneComplete = false;
};
