#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

namespace engine {
class Value;
}

QUORVI_ENUM(LeagueType, League_Base, League_Goal);

/// One entry of a board on the web leaderboard.
struct stRankScore {
    static constexpr int kUnranked = -1, kAtGoal = -99;

    /// Reads "id|score|seconds|nickname|date|position from 0". Missing fields keep their defaults.
    static stRankScore Parse(std::string_view line);
    bool IsFound() const { return !playerName.empty(); }

    /// The poster's unique id.
    std::string playerName;
    int score = 0, seconds = 0, rank = kUnranked;
    /// The poster's nickname: outside text, to be drawn without markup.
    std::string strUID;
    engine::DateTime dateRecord;
};

/// A league of the calendar, with what was last loaded of its board. The private codes allow writing: never log them.
class LeagueData {
public:
    virtual ~LeagueData() = default;

    virtual void Read(const engine::Value& object);
    virtual int GetRankingCount() const { return 1; }
    virtual const std::vector<stRankScore>& GetLeagueScore(int /*nBoard*/) const { return listLeagueScore; }

    LeagueType leaguType = League_Base;
    std::string privateCode, publicCode, privateCodeDev, publicCodeDev;
    engine::DateTime showDateTime, startDateTime, endDateTime;
    std::string strLeagueID, strLeagueName;
    std::vector<stRankScore> listLeagueScore;
    stRankScore myLeagueScore;
};

/// A league whose players move to a second board, in the order of their arrival, once they reach its goal.
class LeagueGoalData : public LeagueData {
public:
    void Read(const engine::Value& object) override;
    int GetRankingCount() const override { return 2; }
    const std::vector<stRankScore>& GetLeagueScore(int nBoard) const override {
        return nBoard == 1 ? listLeagueScoreGoal : listLeagueScore;
    }

    std::string privateCodeGoal, publicCodeGoal;
    std::vector<stRankScore> listLeagueScoreGoal;
};

using LeagueDataList = std::vector<std::shared_ptr<LeagueData>>;

/// Reads the content server's calendars.
namespace loaderRankData {

/// Leaves the list as it is when the calendar has none.
void StartLeagueLoadData(LeagueDataList& listLeagueData, const engine::Value& calendar);
/// The first league, as a race league; none when there is none.
std::shared_ptr<LeagueData> StartRankLoadData(const engine::Value& calendar);

}  // namespace loaderRankData
