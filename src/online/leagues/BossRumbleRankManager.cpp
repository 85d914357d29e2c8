/*
 * Fetches the description of a ranking board, builds a LeagueBase from it, and passes scores and
 * ranking requests on to that board. Init has to come first, and until its routine has created the
 * board, scores are dropped and GetRankingInfo returns false.
 */
#include "online/leagues/BossRumbleRankManager.h"

#include "online/leagues/LeagueService.h"
#include "player/state/PlayerGameInfo.h"

// Safe to call repeatedly: a fetch that is running or has ended is not started again.
void BossRumbleRankManager::Init() {
    if (!m_bLoadedRankData && !m_bLoadingRankData) StartRoutine(LoadRankData());
}

engine::Routine BossRumbleRankManager::LoadRankData() {
    m_bLoadingRankData = true;
    std::optional<engine::Value> description;
    co_await LeagueService::Get().FetchCalendar(LeagueService::kBossRumbleBoard, description);
    // A failed fetch leaves an empty description, not a null one, and still counts as loaded, so
    // it is not repeated.
    m_BossRumbleRankData =
        description ? loaderRankData::StartRankLoadData(*description) : std::make_shared<LeagueData>();
    if (description && m_BossRumbleRankData) CreateRank();
    m_bLoadedRankData = true;
    m_bLoadingRankData = false;
}

void BossRumbleRankManager::CreateRank() {
    m_BossRumbleRank = &GetNode().Add<LeagueBase>();
    m_BossRumbleRank->SetInfo(m_BossRumbleRankData);
}

void BossRumbleRankManager::SetRankingScore(int nScore) {
    const PlayerGameInfo* player = PlayerGameInfo::Instance();
    if (m_BossRumbleRank && player->GetUniqueID() != "guest")
        m_BossRumbleRank->AddScoreWithPipe(player->GetNickName(), player->GetUniqueID(), nScore);
}

bool BossRumbleRankManager::GetRankingInfo(CorvaneEventListenerStringParam eventLoadDone) {
    if (!m_BossRumbleRank) return false;
    // The listener is set before the load starts, so that it is in place when the load ends.
    m_BossRumbleRank->SetEvent(std::move(eventLoadDone));
    m_BossRumbleRank->GetScores(PlayerGameInfo::Instance()->GetUniqueID());
    return true;
}
