#pragma once

#include "flow/modes/AdventureMode.h"

class UIBossDungeonMode;

/// The boss rumble: a chain of bosses arrives on the clock, until all are dead, the hero falls or the player gives up.
class BossDungeonMode : public AdventureMode {
public:
    using AdventureMode::AdventureMode;

    GAME_MODE_TYPE GetGameModeType() const override { return GMT_BOSS_DUNGEON; }
    void Link_UIEvent(CameraManager* cameraMgr) override;
    void OnUpdate() override;
    void ShowStageStartName(CorvaneEventListener callback) override;
    void StartGamePlay() override;
    /// There is no revival here: it ends the run.
    void OpenRevival() override;

private:
    void CreateData() override;
    void CreatePlayer() override;
    void LimitArtifacts();
    void SpawnMonster() override {}
    void UpdateSpawn() override {}
    void AddMonsterKillCount(Unit*) override {}
    bool IsUseBossSpawnEffect() const override;
    void ShowBossUI() override;
    void EndBossEffect() override { SetClocksRunning(true); }
    void SetClocksRunning(bool bRunning);

    void UpdateNextBoss();
    /// None at the end of the chain.
    LevelInfo SetNextStage() override;

    void OnPlayerDead(Unit* unit, const HitInfo& hitInfo) override;
    void OnBossDead(Unit* unit, const HitInfo& hitInfo) override;
    void CollectBossReward(int nUnitIndex);

    /// Grants, scores and shows the run; once.
    void BossClearReward() override;
    void CollectKillCountReward(int nKills);
    void GrantRewards();
    void OnResultOK();

    engine::Handle<UIBossDungeonMode> m_UIBossDungeonMode;
    /// All that was won, one entry for each kind of item.
    ItemRecordList m_listBossRewardItem;
    int m_nBossPoint = 0;
    /// Real seconds until the next boss.
    float m_fBossSpawnTime = 0;
    /// That timer runs; the chain has no further boss.
    bool m_bNextBossSpawn = false, m_bBossSpawnDone = false;
    bool m_bResultDone = false;
};
