#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "online/leagues/LeagueBase.h"

/// The boss rumble's board. Its description is fetched once in a run; without one there is no board.
class BossRumbleRankManager : public SceneSingleton<BossRumbleRankManager> {
public:
    void Init();
    bool IsLoadingRankData() const { return m_bLoadingRankData; }
    bool IsLoadedRankData() const { return m_bLoadedRankData; }
    /// None until the fetch has ended.
    const std::shared_ptr<LeagueData>& GetBossRumbleRankData() const { return m_BossRumbleRankData; }

    /// A guest posts nothing.
    void SetRankingScore(int nScore);
    /// Starts a load of the ranking; false when there is no board.
    bool GetRankingInfo(CorvaneEventListenerStringParam eventLoadDone);

private:
    engine::Routine LoadRankData();
    void CreateRank();

    std::shared_ptr<LeagueData> m_BossRumbleRankData;
    engine::Handle<LeagueBase> m_BossRumbleRank;
    bool m_bLoadingRankData = false, m_bLoadedRankData = false;
};
