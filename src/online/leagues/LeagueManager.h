#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "online/leagues/LeagueBase.h"
#include "player/PlayerTypes.h"

/// The league calendar, and a board client for each league that the player has joined. An operation without an id
/// means the first current league; the dates of a league that is not current are the year 1.
class LeagueManager : public SceneSingleton<LeagueManager> {
public:
    /// Loads the calendar. The listener hears only of a success.
    void Init(CorvaneEventListener eventDone);
    void CreateLeague(const LeagueRecordList& listLeagueData);
    void CreateLeague(const CLeagueData& leagueData);

    std::shared_ptr<LeagueData> GetLeagueData() const {
        return m_listDoingLeagueData.empty() ? nullptr : m_listDoingLeagueData.front();
    }
    std::shared_ptr<LeagueData> GetLeagueData(std::string_view strLeagueID) const;
    template <class... Id>
    engine::DateTime GetLeagueShowDateTime(const Id&... id) const {
        return DateOf(GetLeagueData(id...), &LeagueData::showDateTime);
    }
    template <class... Id>
    engine::DateTime GetLeagueStartDateTime(const Id&... id) const {
        return DateOf(GetLeagueData(id...), &LeagueData::startDateTime);
    }
    template <class... Id>
    engine::DateTime GetLeagueEndDateTime(const Id&... id) const {
        return DateOf(GetLeagueData(id...), &LeagueData::endDateTime);
    }

    /// Whether one of those leagues is being played right now.
    bool IsJoinLeague(const LeagueRecordList& listLeagueData) const;
    bool IsJoinedLeague(const LeagueRecordList& listLeagueData) const;
    /// A gift's condition: its kind, a league's id and the least score.
    bool IsAbleLeagueReward(const std::vector<std::string>& listParam) const;

    /// The listener always runs, on a later frame; when no load can start, the ranking is the one held already.
    void GetLeagueRankingInfo(CorvaneEventListenerStringParam eventLoadDone) {
        GetLeagueRankingInfo(FirstLeagueID(), std::move(eventLoadDone));
    }
    void GetLeagueRankingInfo(const std::string& strLeagueID, CorvaneEventListenerStringParam eventLoadDone);
    /// Skipped while the league's client is busy.
    void SetLeagueScore(int nScore) { SetLeagueScore(FirstLeagueID(), nScore); }
    void SetLeagueScore(const std::string& strLeagueID, int nScore);

private:
    static engine::DateTime DateOf(const std::shared_ptr<LeagueData>& league, engine::DateTime LeagueData::*date) {
        return league ? *league.*date : engine::DateTime();
    }
    engine::Routine LoadCalendar(CorvaneEventListener eventDone);
    void CreateDoingLeagueData();
    std::string FirstLeagueID() const { return GetLeagueData() ? GetLeagueData()->strLeagueID : std::string(); }
    LeagueBase* FindIdleLeague(const std::string& strLeagueID) const;

    LeagueDataList m_listLeagueData, m_listDoingLeagueData;
    std::vector<engine::Handle<LeagueBase>> m_listJoinLeague;
};
