/*
 * Turns the calendar's JSON and the leaderboard's reply lines into league records and score
 * entries. Both loaders find the league list through one helper and let each record read its own
 * object, so a goal league reads the common fields first and then its own. Text that is missing or
 * of another type becomes an empty string, and a date that cannot be read becomes the default one,
 * marked as UTC.
 */
#include "online/leagues/LeagueData.h"

#include "engine/core/Value.h"

namespace {

std::string TextOf(const engine::Value& object, std::string_view key) {
    const engine::Value* value = object.Find(key);
    return value && value->IsText() ? value->AsText() : std::string();
}

engine::DateTime UtcOf(std::string_view text) {
    return engine::DateTime::ParseIso(text).value_or(engine::DateTime()).WithKind(engine::DateKind::Utc);
}

const engine::Value::List* LeaguesOf(const engine::Value& calendar) {
    const engine::Value* leagues = calendar.Find("listLeagueData");
    return leagues && leagues->IsList() ? &leagues->AsList() : nullptr;
}

}  // namespace

stRankScore stRankScore::Parse(std::string_view line) {
    // For an empty line, or one of line breaks only, the search gives npos, and npos + 1 wraps to
    // 0, so the cut leaves an empty text.
    std::vector<std::string> fields = engine::Split(line.substr(0, line.find_last_not_of("\r\n") + 1), '|');
    // Must be taken before the resize, after which every line has six fields.
    const bool bRanked = fields.size() >= 6;
    fields.resize(6);
    const auto number = [&](size_t i) { return engine::ParseInt(fields[i]).value_or(0); };
    // Positions count from 0 and ranks from 1, so position 4 becomes rank 5. The limit keeps the +
    // 1 from overflowing.
    return {fields[0], number(1),       number(2), bRanked ? std::min(number(5), INT32_MAX - 1) + 1 : kUnranked,
            fields[3], UtcOf(fields[4])};
}

void LeagueData::Read(const engine::Value& object) {
    leaguType = engine::ParseEnum<LeagueType>(TextOf(object, "leagueType")).value_or(League_Base);
    privateCode = TextOf(object, "privateCode");
    publicCode = TextOf(object, "publicCode");
    privateCodeDev = TextOf(object, "privateCodeDev");
    publicCodeDev = TextOf(object, "publicCodeDev");
    showDateTime = UtcOf(TextOf(object, "showDateTime"));
    startDateTime = UtcOf(TextOf(object, "startDateTime"));
    endDateTime = UtcOf(TextOf(object, "endDateTime"));
    strLeagueID = TextOf(object, "strLeagueID");
    strLeagueName = TextOf(object, "strLeagueName");
}

void LeagueGoalData::Read(const engine::Value& object) {
    LeagueData::Read(object);
    privateCodeGoal = TextOf(object, "privateCodeGoal");
    publicCodeGoal = TextOf(object, "publicCodeGoal");
}

void loaderRankData::StartLeagueLoadData(LeagueDataList& listLeagueData, const engine::Value& calendar) {
    const engine::Value::List* leagues = LeaguesOf(calendar);
    if (!leagues) return;
    // An empty list gets this far and clears the old leagues.
    listLeagueData.clear();
    for (const engine::Value& object : *leagues) {
        // The type is looked at before the object exists, because Read can only fill a record of a
        // class already chosen.
        const bool bGoal = TextOf(object, "leagueType") == engine::EnumName(League_Goal);
        listLeagueData.emplace_back(bGoal ? std::make_shared<LeagueGoalData>() : std::make_shared<LeagueData>())
            ->Read(object);
    }
}

std::shared_ptr<LeagueData> loaderRankData::StartRankLoadData(const engine::Value& calendar) {
    const engine::Value::List* leagues = LeaguesOf(calendar);
    if (!leagues || leagues->empty()) return nullptr;
    auto league = std::make_shared<LeagueData>();
    league->Read(leagues->front());
    return league;
}
