/*
 * Holds the league calendar and the clients of the joined leagues, and passes score posts and
 * ranking loads on to the idle client of a league. The calendar has to be loaded before clients
 * are created, since CreateLeague looks its league up in the current list. A client shares its
 * record with that list, so a ranking it loads can be read through GetLeagueData.
 */
#include "online/leagues/LeagueManager.h"

#include <algorithm>

#include "data/time/TimeManager.h"
#include "online/LaterFrame.h"
#include "online/leagues/LeagueService.h"
#include "player/state/PlayerGameInfo.h"

namespace {

engine::DateTime ServerNow() { return TimeManager::Instance()->GetCurUtcTimeZone(); }

// The result is borrowed from the list and lasts only as long as the list holds that entry.
const CLeagueData* EntryFor(const LeagueData& league, const LeagueRecordList& entries) {
    for (const auto& entry : entries)
        if (entry->m_strLeagueID == league.strLeagueID) return entry.get();
    return nullptr;
}

}  // namespace

void LeagueManager::Init(CorvaneEventListener eventDone) { StartRoutine(LoadCalendar(std::move(eventDone))); }

engine::Routine LeagueManager::LoadCalendar(CorvaneEventListener eventDone) {
    std::optional<engine::Value> calendar;
    co_await LeagueService::Get().FetchCalendar(LeagueService::kLeagueCalendar, calendar);
    if (!calendar) co_return;
    // This makes new records. Clients created earlier keep the previous ones alive and go on using
    // them until CreateLeague builds clients on the new calendar.
    loaderRankData::StartLeagueLoadData(m_listLeagueData, *calendar);
    CreateDoingLeagueData();
    eventDone();
}

void LeagueManager::CreateDoingLeagueData() {
    // An ended league stays for a while, so that its players can see how it came out.
    const engine::DateTime now = ServerNow(), oldestEnd = now - engine::Duration::FromHours(6);
    m_listDoingLeagueData = m_listLeagueData;
    // At 12:00 a league that ended at 06:00 goes and one that ended at 06:01 stays. A league whose
    // show date is still ahead stays whatever its end date says.
    std::erase_if(m_listDoingLeagueData,
                  [&](const auto& league) { return league->showDateTime <= now && league->endDateTime <= oldestEnd; });
}

// Replaces all clients. A busy one keeps its node but is out of the list, so FindIdleLeague no
// longer offers it.
void LeagueManager::CreateLeague(const LeagueRecordList& listLeagueData) {
    // A client that is dropped in the middle of a load must still answer whoever waits for it.
    for (LeagueBase* client : std::exchange(m_listJoinLeague, {}))
        if (client->IsLoadedLeagueRankingInfo()) client->GetNode().Destroy();
    for (const auto& entry : listLeagueData) CreateLeague(*entry);
}

void LeagueManager::CreateLeague(const CLeagueData& leagueData) {
    const auto league = GetLeagueData(leagueData.m_strLeagueID);
    // A joined league that has left the current list gets no client, and later requests for it
    // find none.
    if (!league) return;
    engine::Node& node = engine::CreateNode(league->strLeagueID, &GetNode());
    // LeagueGoal casts its record to LeagueGoalData without a check, so this choice must agree
    // with the one made in StartLeagueLoadData.
    LeagueBase& client = league->leaguType == League_Goal ? node.Add<LeagueGoal>() : node.Add<LeagueBase>();
    client.SetInfo(league);
    m_listJoinLeague.emplace_back(&client);
}

std::shared_ptr<LeagueData> LeagueManager::GetLeagueData(std::string_view strLeagueID) const {
    for (const auto& league : m_listDoingLeagueData)
        if (league->strLeagueID == strLeagueID) return league;
    return nullptr;
}

bool LeagueManager::IsJoinLeague(const LeagueRecordList& listLeagueData) const {
    // The time is taken once, so that all leagues are compared with the same moment. Both ends are
    // exclusive.
    return std::ranges::any_of(m_listDoingLeagueData, [&, now = ServerNow()](const auto& league) {
        return EntryFor(*league, listLeagueData) && league->startDateTime < now && now < league->endDateTime;
    });
}

// The first current league with an entry in the list decides alone.
bool LeagueManager::IsJoinedLeague(const LeagueRecordList& listLeagueData) const {
    for (const auto& league : m_listDoingLeagueData)
        if (const CLeagueData* entry = EntryFor(*league, listLeagueData)) return entry->m_bJoinLeague;
    return false;
}

bool LeagueManager::IsAbleLeagueReward(const std::vector<std::string>& listParam) const {
    // Indexes 1 and 2 are read below, so a shorter list ends up without a league and is refused.
    const auto league = listParam.size() > 2 ? GetLeagueData(listParam[1]) : nullptr;
    const CLeagueData* entry = league ? EntryFor(*league, PlayerGameInfo::Instance()->GetJoinTheLeague()) : nullptr;
    // The least score is included: for "500", a score of 500 is enough.
    return entry && entry->m_nLeagueScore >= engine::ParseInt(listParam[2]).value_or(0);
}

LeagueBase* LeagueManager::FindIdleLeague(const std::string& strLeagueID) const {
    for (LeagueBase* client : m_listJoinLeague)
        if (client->GetLeagueID() == strLeagueID && client->IsLoadedLeagueRankingInfo()) return client;
    return nullptr;
}

void LeagueManager::GetLeagueRankingInfo(const std::string& strLeagueID,
                                         CorvaneEventListenerStringParam eventLoadDone) {
    LeagueBase* client = FindIdleLeague(strLeagueID);
    // Waiting a frame means the listener does not run inside this call. The id and the listener
    // are captured by copy, because the caller's own may be gone by then.
    if (!client) return OnLaterFrame([strLeagueID, eventLoadDone] { eventLoadDone(strLeagueID); });
    // Set before the load starts, so that its end reaches this listener. As the client is idle,
    // this does not displace the listener of a running load.
    client->SetEvent(std::move(eventLoadDone));
    client->GetScores(PlayerGameInfo::Instance()->GetUniqueID());
}

void LeagueManager::SetLeagueScore(const std::string& strLeagueID, int nScore) {
    const PlayerGameInfo* player = PlayerGameInfo::Instance();
    if (LeagueBase* client = FindIdleLeague(strLeagueID))
        client->AddScoreWithPipe(player->GetNickName(), player->GetUniqueID(), nScore);
}
