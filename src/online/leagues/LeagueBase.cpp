/*
 * Posts scores to league boards and loads rankings from them, as routines that wait for one
 * request after another. LeagueBase works on one board and copies each post to a development
 * board. LeagueGoal adds a second board for players who have reached the goal score, and moves
 * them there from the first. The routines share m_LeagueData, where the player's own entry is
 * overwritten by each look-up, so a result has to be used before the next look-up begins.
 */
#include "online/leagues/LeagueBase.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "online/leagues/LeagueService.h"

namespace {

constexpr int kGoalScore = 1000;

/// These two would break the request's path and the reply's fields.
std::string Clean(std::string_view name) { return engine::ReplaceAll(engine::ReplaceAll(name, "/", ""), "|", ""); }

/// 0 for a language that the game does not know.
int SystemLanguageCode() {
    constexpr std::string_view kLanguages[] = {
        "English",    "Korean",  "Japanese",  "ChineseSimplified", "ChineseTraditional",
        "Indonesian", "Russian", "Vietnamese"};
    const auto* found =
        std::find(std::begin(kLanguages), std::end(kLanguages), engine::TheWorld().GetDevice().language);
    // The code is the position in the table plus one: English gives 1, Korean 2. The order is thus
    // part of what is sent, and a new language belongs at the end.
    return found == std::end(kLanguages) ? 0 : static_cast<int>(found - kLanguages) + 1;
}

}  // namespace

void LeagueBase::AddScoreWithPipe(std::string_view playerName, std::string strCUID, int totalScore) {
    StartRoutine(SendAddScoreWithPipe(Clean(playerName), std::move(strCUID), totalScore));
}

void LeagueBase::GetScores(std::string playerUID) { StartRoutine(LoadRanking(std::move(playerUID))); }

// The flag is down for as long as the load runs, and goes up even if a request has failed.
engine::Routine LeagueBase::LoadRanking(std::string playerUID) {
    m_bLoadedLeagueRankingInfo = false;
    co_await SendGetScores(playerUID);
    m_bLoadedLeagueRankingInfo = true;
}

void LeagueBase::SendEventLoadDone() { OnEventLoadDone(GetLeagueID()); }

// The development board is written after the real one has answered, whether or not that post
// succeeded.
engine::Routine LeagueBase::SendAddScoreWithPipe(std::string playerName, std::string strCUID, int totalScore) {
    co_await SendAdd(m_LeagueData->privateCode, strCUID, totalScore, 0, playerName);
    co_await SendDevelopmentAdd(playerName, strCUID, totalScore);
}

engine::Routine LeagueBase::SendGetScores(std::string playerUID) {
    co_await SendGetMyScore(m_LeagueData->publicCode, playerUID);
    co_await SendGetList(m_LeagueData->publicCode, m_LeagueData->listLeagueScore);
    // Told while still busy: what the listener asks of this board at once waits for another load.
    SendEventLoadDone();
}

engine::Routine LeagueBase::SendAdd(std::string writeCode, std::string playerUID, int score, int seconds,
                                    std::string text) {
    const auto request =
        LeagueService::Get().Ask({writeCode, "add", playerUID, engine::ToText(score), engine::ToText(seconds), text});
    co_await engine::Finished(request);
}

// A routine outlives its caller's arguments, so it takes copies.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
engine::Routine LeagueBase::SendDevelopmentAdd(std::string playerName, std::string playerUID, int totalScore) {
    const std::string text = engine::Format("{0}({1})", playerName, engine::TheWorld().GetDevice().operatingSystem);
    // The seconds field carries the language: Korean, code 2, gives 1 + 100 * 2 = 201, and an
    // unknown language gives 1.
    return SendAdd(m_LeagueData->privateCodeDev, std::move(playerUID), totalScore, 1 + 100 * SystemLanguageCode(),
                   text);
}

engine::Routine LeagueBase::SendDelScore(std::string playerUID) {
    const auto request = LeagueService::Get().Ask({m_LeagueData->privateCode, "delete", playerUID});
    co_await engine::Finished(request);
}

engine::Routine LeagueBase::SendGetMyScore(std::string readCode, std::string playerUID) {
    const auto request = LeagueService::Get().Ask({readCode, "pipe-get", playerUID});
    co_await engine::Finished(request);
    ToMyScore(request.Body());
    // Tells a failed request from a player who is not on the board; MoveToGoal depends on the
    // difference.
    m_bMyScoreKnown = !request.Failed();
}

// The list is held by reference across the wait, so it has to outlive the request.
engine::Routine LeagueBase::SendGetList(std::string readCode, std::vector<stRankScore>& list) {
    const auto request = LeagueService::Get().Ask({readCode, "pipe"});
    co_await engine::Finished(request);
    ToScoreList(list, request.Body());
}

std::vector<stRankScore> LeagueBase::ToStringArray(std::string_view reply) {
    std::vector<stRankScore> entries;
    // Lines that are empty or hold nothing but carriage returns are skipped, so a reply ending in
    // a line break adds no blank entry.
    for (const std::string& line : engine::Split(reply, '\n'))
        if (line.find_first_not_of('\r') != std::string::npos) entries.push_back(stRankScore::Parse(line));
    return entries;
}

engine::Routine LeagueGoal::SendAddScoreWithPipe(std::string playerName, std::string strCUID, int totalScore) {
    m_bLoadedLeagueRankingInfo = false;
    // A score of 999 still goes to the ordinary board; 1000 goes to the goal board.
    if (totalScore < kGoalScore) {
        co_await LeagueBase::SendAddScoreWithPipe(playerName, strCUID, totalScore);
    } else {
        co_await MoveToGoal(playerName, strCUID, totalScore);
    }
    m_bLoadedLeagueRankingInfo = true;
}

// A look-up that fails ends the post: taken for "not there", it would cost a player at the goal the date of arrival.
engine::Routine LeagueGoal::MoveToGoal(std::string playerName, std::string strCUID, int totalScore) {
    const LeagueGoalData& league = GoalData();
    co_await SendGetMyScore(league.publicCode, strCUID);
    if (!m_bMyScoreKnown) co_return;
    // The entry leaves the ordinary board first, so that the player is not listed on both. The
    // next look-up overwrites myLeagueScore, so this test cannot be moved below it.
    if (league.myLeagueScore.IsFound()) co_await SendDelScore(strCUID);

    co_await SendGetMyScore(league.publicCodeGoal, strCUID);
    if (!m_bMyScoreKnown || league.myLeagueScore.IsFound()) co_return;
    // The goal board gets 1000 whatever the score was, while the development board gets the real
    // one: for 1200 they receive 1000 and 1200. A player already at the goal has left the routine
    // above, and keeps the first entry with its date.
    co_await SendAdd(league.privateCodeGoal, strCUID, kGoalScore, 0, playerName);
    co_await SendDevelopmentAdd(playerName, strCUID, totalScore);
}

// The listener is told twice: by the base once the ordinary list is in, and again here with the
// goal list.
engine::Routine LeagueGoal::SendGetScores(std::string playerUID) {
    LeagueGoalData& league = GoalData();
    co_await LeagueBase::SendGetScores(playerUID);
    if (!league.myLeagueScore.IsFound()) {
        co_await SendGetMyScore(league.publicCodeGoal, playerUID);
        // The place on the goal board is replaced by a marker, because that list is ordered by
        // date below and not by the service's rank.
        if (league.myLeagueScore.IsFound()) league.myLeagueScore.rank = stRankScore::kAtGoal;
    }
    co_await SendGetList(league.publicCodeGoal, league.listLeagueScoreGoal);
    // Entries posted to the goal board share one score, so the earliest arrival comes first. Equal
    // dates keep the order in which the service sent them.
    std::ranges::stable_sort(league.listLeagueScoreGoal, {}, &stRankScore::dateRecord);
    // Raised before the second event, so this time the listener finds the board already marked as
    // loaded.
    m_bLoadedLeagueRankingInfo = true;
    LeagueBase::SendEventLoadDone();
}
