#pragma once

#include <initializer_list>

#include "engine/platform/Http.h"
#include "engine/scene/Component.h"
#include "foundation/CorvaneEventListener.h"
#include "online/leagues/LeagueData.h"

/// The client of one race board: it posts the player's scores and loads the ranking into the league's record.
class LeagueBase : public engine::Component {
public:
    void SetInfo(std::shared_ptr<LeagueData> leagueData) { m_LeagueData = std::move(leagueData); }
    /// Hears the league's id when a ranking load has ended, however it went.
    void SetEvent(CorvaneEventListenerStringParam eventLoadDone) { OnEventLoadDone = std::move(eventLoadDone); }
    std::string GetLeagueID() const { return m_LeagueData ? m_LeagueData->strLeagueID : std::string(); }
    /// False while it is busy with a ranking load or a goal league's post.
    bool IsLoadedLeagueRankingInfo() const { return m_bLoadedLeagueRankingInfo; }

    void AddScoreWithPipe(std::string_view playerName, std::string strCUID, int totalScore);
    void GetScores(std::string playerUID);

protected:
    /// The name has been cleaned.
    virtual engine::Routine SendAddScoreWithPipe(std::string playerName, std::string strCUID, int totalScore);
    /// Ends by telling the listener.
    virtual engine::Routine SendGetScores(std::string playerUID);
    virtual void SendEventLoadDone();

    engine::Routine SendAdd(std::string writeCode, std::string playerUID, int score, int seconds, std::string text);
    engine::Routine SendDevelopmentAdd(std::string playerName, std::string playerUID, int totalScore);
    engine::Routine SendDelScore(std::string playerUID);
    /// Into the league's own entry, which a failure leaves empty.
    engine::Routine SendGetMyScore(std::string readCode, std::string playerUID);
    engine::Routine SendGetList(std::string readCode, std::vector<stRankScore>& list);
    /// The entries of a reply, one a line; a line ending in "\r\n" reads as one ending in "\n".
    static std::vector<stRankScore> ToStringArray(std::string_view reply);
    /// The whole reply is the player's own entry.
    void ToMyScore(std::string_view reply) { m_LeagueData->myLeagueScore = stRankScore::Parse(reply); }
    static void ToScoreList(std::vector<stRankScore>& list, std::string_view reply) { list = ToStringArray(reply); }

    std::shared_ptr<LeagueData> m_LeagueData;
    bool m_bLoadedLeagueRankingInfo = true;
    /// Whether the last `SendGetMyScore` got an answer, which tells "not on the board" from "cannot tell".
    bool m_bMyScoreKnown = false;

private:
    engine::Routine LoadRanking(std::string playerUID);

    CorvaneEventListenerStringParam OnEventLoadDone;
};

/// The client of a goal league's two boards. It must be given a `LeagueGoalData`.
class LeagueGoal : public LeagueBase {
    engine::Routine SendAddScoreWithPipe(std::string playerName, std::string strCUID, int totalScore) override;
    engine::Routine SendGetScores(std::string playerUID) override;
    /// The goal board is loaded after the race board, and only then is the listener told.
    void SendEventLoadDone() override {}
    engine::Routine MoveToGoal(std::string playerName, std::string strCUID, int totalScore);
    LeagueGoalData& GoalData() const { return static_cast<LeagueGoalData&>(*m_LeagueData); }
};
