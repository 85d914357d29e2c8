/*
 * Sets up a stage battle, steps it each frame and answers what the battle screen asks for.
 * Link_UIEvent makes the screen, Create puts the hero and the first monsters into it, and Init
 * aims the camera at that hero, so each step needs the one before. In OnUpdate the phase picks one
 * step, while monster release, the health warning, item buffs and play time go on in every phase.
 * Units send damage, healing and health straight to the screen, and deaths that matter come back
 * to the mode.
 */
#include "flow/modes/AdventureMode.h"

#include "battle/units/Guardian.h"
#include "battle/units/Player.h"
#include "data/records/rtDataStage.h"
#include "data/records/rtDataUnit.h"
#include "data/time/TimeManager.h"
#include "flow/modes/GamePlayManager.h"
#include "player/items/GameItemInfo.h"
#include "player/levels/LevelInfoManager.h"
#include "player/quests/QuestManager.h"
#include "player/records/SkillRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/BuffItemManager.h"
#include "presentation/cameras/CameraManager.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "ui/popups/PopUpManager.h"

// Init gets the mode before a derived constructor has run, so a virtual call from there would
// reach this class's version, not the override.
AdventureMode::AdventureMode(GamePlayManager* gamePlayManager) : GameMode(gamePlayManager) { m_UnitManager.Init(this); }

// Dereferenced unchecked: a stage must be selected before anything asks for its data.
const rtDataStage& AdventureMode::Stage() { return *GameInfo().GetCurStageData(); }

const AdventureMode::LevelInfo& AdventureMode::Level() { return LevelInfoManager::Instance()->GetLevelInfo(); }

void AdventureMode::Link_UIEvent(CameraManager* cameraMgr) {
    GameMode::Link_UIEvent(cameraMgr);
    // The clock is the world's, not the mode's, so a speed set by OnToggleGameSpeedItem could
    // otherwise carry over into this battle.
    engine::TheWorld().GetClock().SetTimeScale(1);
    m_UIAdventureMode = CreateUIMode<UIAdventureMode>("AdventureModeUI");
    m_UIAdventureMode->InitHUD(cameraMgr);
    // Listeners are matched by position, and several share a signature, so the compiler won't
    // notice two that are swapped.
    m_UIAdventureMode->SetEvent({this, &AdventureMode::StartBossBattle}, {this, &AdventureMode::OnUseSkill},
                                {this, &AdventureMode::OnUseGuardianSkill}, {this, &AdventureMode::OnToggleAutoSkill},
                                {this, &AdventureMode::OnToggleGameSpeedItem},
                                {this, &AdventureMode::OnToggleHolyBulletItem}, {this, &AdventureMode::OnUsePotionItem},
                                {this, &AdventureMode::OnGoCampsite}, {this, &AdventureMode::SpawnPlayerGuardian},
                                {this, &AdventureMode::DespawnPlayerGuardian}, {this, &AdventureMode::OnRebirthStart},
                                {this, &AdventureMode::OnGoGoldDungeon});
    m_UIAdventureMode->ShowBossHP(false);
}

void AdventureMode::Create() {
    GameMode::Create();
    CreateData();
}

void AdventureMode::CreateData() {
    // The hero comes first: this picks the start group from which SpawnMonster follows the chain,
    // and sets the m_Player that the screen is given below.
    CreatePlayer();
    SpawnMonster();
    m_UIAdventureMode->InitPlayerUnit(m_Player);
    m_UIAdventureMode->InitPlayerUnitInfo(GetPlayerUnitInfo(), GetGameModeType());
    SetStageClearGamePoint();
}

void AdventureMode::CreatePlayer() {
    ChooseStartPoint();
    m_Player = m_UnitManager.CreatePlayer(m_spawnPlayer.m_vPos, engine::kForward);
    UIAdventureMode* screen = m_UIAdventureMode;
    m_Player->SetEvent({screen, &UIAdventureMode::OnUnitDamaged}, {screen, &UIAdventureMode::OnUnitHeal},
                       {screen, &UIAdventureMode::OnUnitHpGage}, {this, &AdventureMode::OnPlayerDead},
                       {screen, &UIAdventureMode::OnAddBuff}, {screen, &UIAdventureMode::OnSubBuff},
                       {screen, &UIMode::SetSkillWarningMessage});
    InitPlayerStageChange();
    screen->OnUnitGage(m_Player);
    GameInfo().m_BuffItemManager->AddBuffItem(m_Player.Get());
}

void AdventureMode::Init(CameraManager* cameraMgr) {
    GameMode::Init(cameraMgr);
    InitCamera(m_Player);
}

// Also called when a boss's entrance ends, to give the camera back to the hero.
void AdventureMode::InitCamera(Unit* target) { m_GameCamera->Init(target, {40, -140, 0}, 18, 0.5f); }

void AdventureMode::OnUpdate() {
    GameMode::OnUpdate();
    // Runs before UpdateSpawnMonster, so a group queued by the phase can release its first monster
    // in the same frame.
    UpdatePhase();
    UpdateSpawnMonster();
    UpdatePlayerHpWarnning();
    GameInfo().m_BuffItemManager->OnUpdate();
    TimeManager::Instance()->UpdateInGamePlayTime();
}

void AdventureMode::UpdatePhase() {
    switch (m_GameModePhase) {
        case GMP_Play: return UpdateSpawn();
        case GMP_PlayerDead: return UpdateDirectPlayerDead();
        case GMP_BossAutoSpawn: return UpdateBossAutoSpawn();
        case GMP_BossSpawn: return UpdateBossEffect();
        case GMP_BossClear: return UpdateBossClear();
        case GMP_StageClear: return UpdateStageClear();
        // The reward and warp phases have no step here; they move on through callbacks, such as
        // the reward box's.
        default: return;
    }
}

void AdventureMode::UpdatePlayerHpWarnning() {
    constexpr float kLowHealth = 0.3f;
    // Sent each frame, true or false, so healing or death also ends the warning. A rate of 0.29
    // shows it, 0.3 does not.
    m_UIAdventureMode->ShowWarnning(m_Player->GetUnitHpRate() < kLowHealth && !m_bPlayerDead);
}

void AdventureMode::BlockScreen() { m_getGamePlayManager->BlockScreen(); }

void AdventureMode::BlockScreenEnd() { m_getGamePlayManager->BlockScreenEnd(); }

void AdventureMode::OnUseSkill(int nSlot) {
    const auto slot = GameInfo().GetSlotSkillInfo(nSlot);
    // An empty slot or a refused skill doesn't count for the quest.
    if (slot && m_Player->UseActiveSkill(slot->m_nSelectRuneIndex))
        QuestManager::Instance()->SetQuestFullFill(1, slot->m_nSkillIndex, QT_SkillUse);
}

void AdventureMode::OnToggleAutoSkill(bool bUse) {
    if (m_Player) m_Player->SetUseAutoActiveSkill(bUse);
}

void AdventureMode::OnToggleGameSpeedItem(const std::shared_ptr<GameItemInfo>& item, bool bUse) {
    // The item is read only when switching on; switching off returns to normal speed without it.
    engine::TheWorld().GetClock().SetTimeScale(bUse ? item->GetItemValue() : 1);
}

void AdventureMode::OnUsePotionItem(const std::shared_ptr<GameItemInfo>& item) {
    // Leaves before the item is touched, so a dead or fully healed hero spends no potion.
    if (!m_Player || m_Player->IsDead() || m_Player->GetCurHp() >= m_Player->GetMaxHp()) return;
    // The item's value is a share of full health: 0.3 with 2000 HP heals 600.
    m_Player->OnHeal(m_Player->GetMaxHp() * item->GetItemValue(), "FX_Heal");
    item->SubCount(-1);
}

Guardian* AdventureMode::SpawnPlayerGuardian(const rtDataGuardian* guardianData) {
    if (!guardianData || !m_Player) return nullptr;
    const auto [position, direction] = GetGuardianStartPosDir(*m_Player);
    Guardian* guardian = m_UnitManager.CreatePlayerGuardian(guardianData->Index, GameInfo().GetPlayerLevel(), position,
                                                            direction, m_Player);
    if (!guardian) return nullptr;
    // Without a death handler, the mode isn't told when a guardian falls.
    ReportToScreen(*guardian, nullptr);
    m_UIAdventureMode->OnUnitGage(guardian);
    UnitPreLoadig(guardian);
    return guardian;
}

void AdventureMode::DespawnPlayerGuardian(int nGuardianIndex) {
    // Returns on the first match, so the loop never goes on over a list that OnDeSpawn may have
    // changed.
    for (Unit* guardian : m_UnitManager.GetGuardians())
        if (guardian && guardian->GetUnitInfo()->GetUnitIndex() == nGuardianIndex) return guardian->OnDeSpawn();
}

void AdventureMode::OnUseGuardianSkill(int nGuardianIndex) {
    // Walks a temporary list, so units that come or go during a skill don't disturb the loop.
    // Every guardian with that index acts, not just the first.
    for (Unit* unit : UnitList(m_UnitManager.GetGuardians()))
        if (auto* guardian = dynamic_cast<Guardian*>(unit);
            guardian && guardian->GetUnitInfo()->GetUnitIndex() == nGuardianIndex)
            guardian->UseActiveSkill();
}

void AdventureMode::ReportToScreen(Actor& actor, DeathHandler onDead) {
    UIAdventureMode* screen = m_UIAdventureMode;
    // A null handler becomes an empty listener instead of one bound to a null member pointer.
    actor.SetEvent({screen, &UIAdventureMode::OnUnitDamaged}, {screen, &UIAdventureMode::OnUnitHeal},
                   {screen, &UIAdventureMode::OnUnitHpGage},
                   onDead ? CorvaneEventListenerUnitHitInfoParam(this, onDead) : nullptr);
}
