#pragma once

#include "battle/UnitMode.h"
#include "flow/modes/GameMode.h"
#include "player/formulas/RewardManager.h"
#include "player/levels/StageLevelInfo.h"
#include "ui/rewards/UIRewardBox.h"

class UIAdventureMode;
class rtDataEnemy;
class rtDataGuardian;
class rtDataStage;
struct HitInfo;

/// The rules of a stage battle, on which every mode builds: waves of monsters, a boss, rewards, the hero's death, and
/// the warp to what comes next.
class AdventureMode : public GameMode, public UnitMode {
public:
    explicit AdventureMode(GamePlayManager* gamePlayManager);

    GAME_MODE_TYPE GetGameModeType() const override { return GMT_ADVENTURE; }
    void Link_UIEvent(CameraManager* cameraMgr) override;
    void Create() override;
    void Init(CameraManager* cameraMgr) override;
    void OnUpdate() override;

    void ShowStageStartName(CorvaneEventListener callback) override;
    /// Nothing happens while a warp runs.
    void StartStageWarp() override;
    void SetNextStageInfo() override;
    float GetChangeScreenFadeTime() const override;
    void StageChangeScreenStartDone() override;
    void StageScreenChangeEndDone() override;
    void OpenRevival() override;

    // What skills and buffs ask for
    void StartKillCount(int nSkillIndex) override { m_RewardManager.StartKillCount(nSkillIndex); }
    void CalKillCount() override;
    void GoldReward(Unit* owner, float fGoldUpRate) override;
    CloneOneSelf* CreateClone(Unit* master, int nIndex) override;
    void CreateSpawnBuffMonster(Unit* owner, int nMonsterIndex) override;

    // What the battle screen asks for
    virtual void StartBossBattle();
    void OnUseSkill(int nSlot);
    void OnUseGuardianSkill(int nGuardianIndex);
    void OnToggleAutoSkill(bool bUse);
    void OnToggleGameSpeedItem(const std::shared_ptr<GameItemInfo>& item, bool bUse);
    void OnToggleHolyBulletItem(const std::shared_ptr<GameItemInfo>& item, bool bUse) { UseItem(item, bUse); }
    void OnUsePotionItem(const std::shared_ptr<GameItemInfo>& item);
    Guardian* SpawnPlayerGuardian(const rtDataGuardian* guardianData);
    void DespawnPlayerGuardian(int nGuardianIndex);
    void OnGoCampsite();
    void OnGoGoldDungeon();
    virtual void OnRebirthStart(bool /*bADS*/) {}

    /// From 1 to 5, by the share of the hero's health that one blow of that boss takes.
    int GetBossLevelOfDifficulty(const rtDataEnemy& boss, int nLevel) const;
    int GetGamePoint() const { return m_nGamePoint; }
    bool IsBossBattle() const { return m_bBossBattle; }

protected:
    using LevelInfo = std::shared_ptr<StageLevelInfo>;

    static const rtDataStage& Stage();
    static const LevelInfo& Level();

    // Set-up
    virtual void CreateData();
    virtual void CreatePlayer();
    void InitCamera(Unit* target);
    /// Shows the way to the stage's end.
    virtual void SetStageClearGamePoint() {}

    // Spawning. Groups are counted from 0, and -1 follows the last of a chain.
    static int GetStartGroupIndex();
    int GetNextGroupIndex() const;
    virtual Spawn GetPlayerStartSpawn(int nGroupIndex) const;
    /// Queues the next group.
    virtual void SpawnMonster();
    virtual void CreateMonster(const Spawn& spawn, int nEnemyIndex);
    virtual int GetMonsterLevel() const;
    virtual engine::Color GetMonsterNameColor(const Unit& unit) const;
    virtual bool IsUseBossSpawnEffect() const { return true; }
    void CreateBoss();
    void StartBossEffect();
    virtual void ShowBossUI();
    virtual void EndBossEffect() {}

    // The steps of the phases
    virtual void UpdateSpawn();
    virtual void UpdateBossAutoSpawn() { StartBossBattle(); }
    virtual void UpdateBossEffect();
    virtual void UpdateBossClear();

    // Deaths and rewards
    virtual void OnPlayerDead(Unit* unit, const HitInfo& hitInfo);
    virtual void OnMonsterDead(Unit* unit, const HitInfo& hitInfo);
    virtual void OnBossDead(Unit* unit, const HitInfo& hitInfo);
    virtual void OnBossTroopDead(Unit*, const HitInfo&) {}
    void BossReward(Unit* unit, const HitInfo& hitInfo);
    virtual void MonsterItemReward(Unit* unit);
    virtual void AddMonsterKillCount(Unit* unit);
    virtual void UpdateAutoSave() {}
    bool AreAllBossesDead() const;

    // The end of a stage
    virtual void CheckStageClear();
    /// False once the stage is over, in whichever way: a late kill must not start another ending.
    bool CanClearStage() const { return !m_bBossBattle && m_GameModePhase <= GMP_BossAutoSpawn; }
    void OfferBoss();
    void WinStage();
    void StageClear();
    void BossClear();
    virtual void BossClearReward();
    virtual void StageReward();
    virtual void OnStageRewardCheckDone() { StartStageWarp(); }
    /// The end of the stage's reward box.
    void SaveRewardItemInfo(const ItemRecordList& listReward);
    /// Adds the rewards to those that wait, and opens the chest on them all.
    /// The save listener hears when the box is done with, whichever way it closes; without a box, at once.
    void OpenRewardBox(const ItemRecordList& listReward, CorvaneEventListenerRewardItemInfoParam saveEvent);
    static void ReportStageClear();

    // The warp
    bool IsWarping() const { return m_GameModePhase == GMP_Warp || m_GameModePhase == GMP_ChageStage; }
    void LeaveStage();
    /// Selects the stage that follows, and answers its level.
    virtual LevelInfo SetNextStage();
    static LevelInfo SelectStage(int nStageIndex);
    /// Empty for the name of the day.
    virtual std::string GetWarpMessage() const;
    virtual engine::Color GetWarpColor() const { return engine::kBlack; }
    void PlayerRevival() override;
    virtual void BlockScreen();
    virtual void BlockScreenEnd();

    engine::Handle<UIAdventureMode> m_UIAdventureMode;
    engine::Handle<Player> m_Player;
    int m_nSpawnGroupIndex = 0;
    int m_nGamePoint = 0;
    /// How long a clear is celebrated before its rewards.
    float m_fStageRewardWaitTime = 0;
    /// The levels before and after a warp.
    LevelInfo m_tempLevelInfo1, m_tempLevelInfo2;
    bool m_bBossBattle = false;
    bool m_bCampsiteMove = false, m_bGoldDungeonMove = false;

private:
    using DeathHandler = void (AdventureMode::*)(Unit*, const HitInfo&);

    void ChooseStartPoint();
    void ReportToScreen(Actor& actor, DeathHandler onDead);
    /// Links a new monster to the mode and gives it its name and gauge. None stays none.
    Monster* Introduce(Monster* monster, DeathHandler onDead);
    /// Shows a new monster's HP at once. Others wait for their first update, and their gauges start full.
    void ReportHp(Monster* monster);
    void CreateBossTroopMonster();

    void UpdatePhase();
    void UpdateDirectPlayerDead();
    void UpdateStageClear();
    void UpdateSpawnMonster();
    void UpdatePlayerHpWarnning();
    void BeginClearWait(GameModePhase phase, float fSeconds);
    bool AdvanceClearWait();
    static bool IsOpenAlramUI();

    void MonsterReward(Unit* unit, const HitInfo& hitInfo);
    void ExpReward(const Unit& unit);
    void OnLevelUp();
    void GoldReward(Unit* unit, const HitInfo& hitInfo);
    void DropGold(Unit* unit, double dAmount);

    void ChangeStageInPlace();
    void SetStageChangeStartPosition(bool bActive);
    void OnRevival(bool bPaymentCompleted);

    RewardManager m_RewardManager;
    Spawn m_spawnPlayer;
    /// The points that wait to release a monster, the last one first.
    std::vector<std::shared_ptr<Spawn>> m_stackMonsterSpawn;
    /// Seconds since the last release, since the boss came, and since the clear.
    float m_fSpawnTime = 0, m_fStartWaitTime = 0, m_fStageRewardWaitElapstedTime = 0;
};
