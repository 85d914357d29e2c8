/*
 * Answers calendar and leaderboard requests in process. The calendars hand out codes made of a
 * prefix and a board's name, and such a code comes back as the first piece of the path given to
 * Answer, where the prefix tells reading from writing and the rest names the file. Each request
 * reads the whole board, and a change writes it back whole. Lines writes the format that
 * stRankScore::Parse reads, so the two must change together.
 */
#include "online/leagues/LocalLeagues.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/platform/Json.h"
#include "online/leagues/LeagueData.h"

namespace LocalLeagues {
namespace {

using engine::Value;
using Board = std::vector<stRankScore>;

/// A local board guards nothing, so its codes are just its name behind one of these.
constexpr std::string_view kWrite = "write-", kRead = "read-";

// The ending "Goal" with the board "x-goal" sets privateCodeGoal to "write-x-goal" and
// publicCodeGoal to "read-x-goal". The keys must stay those that the league records read.
void AddCodes(Value& league, std::string_view ending, const std::string& board) {
    league.Set(engine::Format("privateCode{0}", ending), std::string(kWrite) + board);
    league.Set(engine::Format("publicCode{0}", ending), std::string(kRead) + board);
}

Value League(const std::string& id, LeagueType eType, std::string_view nameKey) {
    Value league = Value::Map{{"leagueType", engine::EnumName(eType)}, {"strLeagueID", id}, {"strLeagueName", nameKey}};
    AddCodes(league, "", id);
    AddCodes(league, "Dev", id + "-dev");
    if (eType == League_Goal) AddCodes(league, "Goal", id + "-goal");
    return league;
}

engine::HttpReply Publish(const Value& league) {
    return {.body = engine::WriteJson(Value::Map{{"listLeagueData", Value::List(1, league)}})};
}

/// The lines of the whole board, or only that of one player.
std::string Lines(const Board& board, const std::string* onlyPlayer = nullptr) {
    std::string lines;
    for (size_t i = 0; i < board.size(); ++i) {
        const stRankScore& entry = board[i];
        if (onlyPlayer && entry.playerName != *onlyPlayer) continue;
        // The last field is the place on the whole board, even when only one player is listed: the
        // third entry is written with 2, which Parse turns into rank 3.
        lines += engine::Format("{0}|{1}|{2}|{3}|{4}|{5}\n", entry.playerName, entry.score, entry.seconds, entry.strUID,
                                entry.dateRecord.ToText("yyyy-MM-ddTHH:mm:ss"), i);
    }
    return lines;
}

/// A player's best score stands, and of equal scores the earlier is ahead.
void Add(Board& board, const stRankScore& entry) {
    // Only a lower score is removed. Against an old 120, a new 150 takes its place, while a new
    // 120 or 100 leaves the old entry and its date.
    std::erase_if(
        board, [&](const stRankScore& old) { return old.playerName == entry.playerName && old.score < entry.score; });
    // An entry still there is at least as good, so the new one is dropped.
    if (!Lines(board, &entry.playerName).empty()) return;
    // The board is kept from high to low. A 90 added to 120, 90, 60 goes in before the 60, behind
    // the earlier 90.
    board.insert(
        std::find_if(board.begin(), board.end(), [&](const stRankScore& other) { return other.score < entry.score; }),
        entry);
}

std::vector<std::string> PiecesOf(std::string_view path) {
    std::vector<std::string> pieces = engine::Split(path, '/');
    for (std::string& piece : pieces) {
        // The plus signs are replaced first, so that an escaped plus still comes out as a plus.
        // Splitting comes before both, so an escaped slash does not start a new piece.
        piece = engine::Http::Unescape(engine::ReplaceAll(piece, "+", " "));
        // These characters would break up a stored line or the file's path, so the nickname "a|b"
        // is kept as "ab".
        std::erase_if(piece, [](char c) { return c == '|' || c == '\n' || c == '\r' || c == '/'; });
    }
    return pieces;
}

}  // namespace

engine::HttpReply Calendar(engine::DateTime now) {
    // The year 1 began on a Monday.
    const engine::Duration week = engine::Duration::FromDays(7);
    // The division drops the part of the week already gone, so multiplying back gives this week's
    // Monday at midnight.
    const int64_t nWeek = now.Ticks() / week.ticks;
    const engine::DateTime start(nWeek * week.ticks);
    // Weeks 3, 7, 11 and so on are goal weeks.
    const bool bGoal = nWeek % 4 == 3;

    Value league = League(start.ToText("league-yyyy-MM-dd"), bGoal ? League_Goal : League_Base,
                          bGoal ? "$strKey_League_Goal" : "$strKey_League_Weekly");
    league.Set("showDateTime", start.ToIso());
    league.Set("startDateTime", start.ToIso());
    league.Set("endDateTime", (start + week).ToIso());
    return Publish(league);
}

engine::HttpReply BossRumbleBoard() { return Publish(League("boss-rumble", League_Base, "$strKey_UI_Ranking_Name")); }

engine::HttpReply Answer(std::string_view path, const engine::Folder& folder, engine::DateTime now) {
    const std::vector<std::string> pieces = PiecesOf(path);
    const bool bMayWrite = pieces[0].starts_with(kWrite);
    if (pieces.size() < 2 || !(bMayWrite || pieces[0].starts_with(kRead))) return {.status = 404};

    // Without its prefix, "write-x" and "read-x" both lead to leaderboards/x.txt.
    const std::string file =
                          engine::Format("leaderboards/{0}.txt", pieces[0].substr((bMayWrite ? kWrite : kRead).size())),
                      &verb = pieces[1];
    Board board;
    // A board without a file yet reads as an empty one.
    for (const std::string& line : engine::Split(folder.Read(file).value_or(""), '\n'))
        if (!line.empty()) board.push_back(stRankScore::Parse(line));

    if (verb == "pipe") return {.body = Lines(board)};
    // A player who is not on the board gets an empty body, which Parse reads as an entry not
    // found.
    if (verb == "pipe-get" && pieces.size() == 3) return {.body = Lines(board, &pieces[2])};
    // Both kinds of code may read, so this check stands after the reads and before the changes.
    if (!bMayWrite) return {.status = 403};
    // The six pieces are the code, the verb, the player's id, the score, the seconds and the
    // nickname.
    if (verb == "add" && pieces.size() == 6) {
        Add(board, {.playerName = pieces[2],
                    .score = engine::ParseInt(pieces[3]).value_or(0),
                    .seconds = engine::ParseInt(pieces[4]).value_or(0),
                    .strUID = pieces[5],
                    .dateRecord = now});
    } else if (verb == "delete" && pieces.size() == 3) {
        std::erase_if(board, [&](const stRankScore& entry) { return entry.playerName == pieces[2]; });
    } else {
        return {.status = 400};
    }
    return {.status = folder.Write(file, Lines(board)) ? 200 : 500, .body = "OK"};
}

}  // namespace LocalLeagues
