// What kills and cleared stages bring.

#include "battle/hits/HitInfo.h"
#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"
#include "flow/modes/AdventureMode.h"
#include "flow/modes/GamePlayManager.h"
#include "player/economy/ContentsManager.h"
#include "player/formulas/Formulas.h"
#include "player/items/ItemInfo.h"
#include "player/ports/OnlineServices.h"
#include "player/quests/QuestManager.h"
#include "player/records/ItemRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/sound/AudioManager.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "ui/popups/PopUpManager.h"
#include "ui/rewards/UIRewardBox.h"

namespace {

// Without a gold item the index keeps the record's default, while the count is still set.
CItemBaseInfo GoldRecord(double dCount) {
    CItemBaseInfo record;
    if (const auto gold = PlayerGameInfo::Instance()->GetItemGoods(GT_GOLD)) record.m_nDataIndex = gold->GetItemIndex();
    record.m_dCount = dCount;
    return record;
}

void ReportKill(const Unit& unit) {
    const QuestUnit victim{unit.GetUnitInfo()->GetUnitData(), true, unit.GetUnitDetailType() == UDT_BOSS};
    QuestManager::Instance()->SetQuestFullFill(victim, 1, QT_MonsterKill);
}

}  // namespace

void AdventureMode::OnMonsterDead(Unit* unit, const HitInfo& hitInfo) {
    // Added first, because SetStageClearGamePoint and CheckStageClear below both depend on the new
    // total.
    m_nGamePoint += unit->GetUnitInfo()->GetUnitGamePoint();
    AddMonsterKillCount(unit);
    ReportKill(*unit);
    SetStageClearGamePoint();
    MonsterReward(unit, hitInfo);
    // Comes after the rewards, since it may end the stage, change the phase and block the screen.
    CheckStageClear();
    UpdateAutoSave();
}

void AdventureMode::OnBossDead(Unit* unit, const HitInfo& hitInfo) {
    BossReward(unit, hitInfo);
    AddMonsterKillCount(unit);
    // Each boss pays experience and gold above, but only the death that leaves no boss alive goes
    // on. A boss that falls during a warp must not start a clear over it.
    if (!AreAllBossesDead() || IsWarping()) return;
    m_getGamePlayManager->BossDeadEffect();
    ReportKill(*unit);
    BossClear();
}

bool AdventureMode::AreAllBossesDead() const {
    // Empty entries count as dead, and an empty list answers true.
    return std::ranges::all_of(m_UnitManager.GetBoss(), [](const Unit* boss) { return !boss || boss->IsDead(); });
}

void AdventureMode::MonsterReward(Unit* unit, const HitInfo& hitInfo) {
    BossReward(unit, hitInfo);
    MonsterItemReward(unit);
}

// Shared by bosses and common monsters; MonsterReward adds the item drops, which bosses don't get
// here.
void AdventureMode::BossReward(Unit* unit, const HitInfo& hitInfo) {
    ExpReward(*unit);
    GoldReward(unit, hitInfo);
}

void AdventureMode::AddMonsterKillCount(Unit* unit) {
    PlayerGameInfo& gameInfo = GameInfo();
    // The screen receives AddGoldDungeonOpenPoint as a listener, so the point is not added here.
    if (gameInfo.AddGoldDungeonMonsterKillCount())
        m_UIAdventureMode->ShowGetGoldForGoldDungeon(GoldRecord(1), unit->GetPosition(),
                                                     {&gameInfo, &PlayerGameInfo::AddGoldDungeonOpenPoint});
    // The order matters: once the mission points are full, AddMissionOpenCount isn't called and
    // its count stands still.
    if (QuestManager::Instance()->GetMissionPoint() < CorvaneDataManager::Tuning("MissionOpenPoint") &&
        gameInfo.AddMissionOpenCount())
        m_UIAdventureMode->AddMissionItem(unit->GetPosition());
}

void AdventureMode::ExpReward(const Unit& unit) {
    PlayerGameInfo& gameInfo = GameInfo();
    bool bLevelUp = gameInfo.AddExp(unit.GetUnitInfo()->GetUnitRewardExpRate());
    // The loop body runs at least once, so the bar and the achievement are refreshed even by a
    // kill that brings no level.
    do {
        if (bLevelUp) OnLevelUp();
        // The 1.0 makes the sum a double, so the next level can't overflow an int before
        // SaturatedInt narrows it.
        QuestManager::Instance()->SetLevelUpAchievement(SaturatedInt(gameInfo.GetPlayerLevel() + 1.0),
                                                        gameInfo.GetCurExpRate());
        m_UIAdventureMode->UpdateEXP();
        // One kill may bring several levels. If the rate is still 1.4 after the first,
        // CheckExpLevelUp is asked for another; at 1 or below the loop ends without asking.
        bLevelUp = gameInfo.GetCurExpRate() > 1 && gameInfo.CheckExpLevelUp();
    } while (bLevelUp);
}

void AdventureMode::OnLevelUp() {
    const int nLevel = GameInfo().GetPlayerLevel();
    // While this alarm is open or reserved, AdvanceClearWait holds back the stage's rewards.
    PopUpManager::Instance()->OpenAlramUI(
        AlramData::CreateAlramLevelUpData(nLevel, 0, {ContentsManager::Instance(), &ContentsManager::OnLevelUpReward}));
    m_Player->OnLevelUp(nLevel);
    m_UIAdventureMode->UpdateGoods();
    if (const rtDataAchievement* achievement = QuestManager::Instance()->GetLevelUpAchievement(nLevel))
        OnlineServices::Get().SendAchievementCount(GlobalFuntion::GetAchievementIDByPlatform(achievement), 100);
    QuestManager::Instance()->SetQuestFullFill(nLevel, 0, QT_UserLevel);
}

void AdventureMode::GoldReward(Unit* unit, const HitInfo& hitInfo) {
    const Unit* attacker = hitInfo.unitAttacker;
    // A blow may have no attacker, or one that has since died or been switched off; the gold is
    // then paid without a bonus.
    const bool bBonus = attacker && !attacker->IsDead() && attacker->m_bActive;
    const float fRate = 1 + (bBonus ? attacker->GetUnitInfo()->GetAbilityGoldGainUpValue() : 0);
    // The fraction is cut off: a bonus of 0.25 on 101 gold gives 126.25, so 126 drops.
    DropGold(unit, std::trunc(fRate * unit->GetUnitInfo()->GetUnitRewardGold()));
    // When the reward manager answers false for this kill, the streak is settled at once.
    if (!m_RewardManager.AddKillCount(hitInfo.skill.get())) CalKillCount();
}

void AdventureMode::GoldReward(Unit* owner, float fGoldUpRate) {
    // The amount follows the stage's monster level, not the owner's own reward.
    const double dAmount = RewardManager::GetMonsterRewardGold(static_cast<float>(GetMonsterLevel()), fGoldUpRate);
    if (dAmount != 0) DropGold(owner, dAmount);
}

void AdventureMode::DropGold(Unit* unit, double dAmount) {
    m_UIAdventureMode->OnGetGold(unit, dAmount);
    // The screen hears of any amount above, but only a positive one becomes an item that drops.
    if (dAmount > 0) m_UIAdventureMode->AddRewardItemFromUnit(GoldRecord(dAmount), unit, unit->GetPosition());
}

void AdventureMode::CalKillCount() {
    const rtDataKillCountReward* streak = nullptr;
    double dGold = 0;
    // Fills streak and dGold; both keep their empty start values if there is nothing to pay.
    m_RewardManager.CalKillCount(static_cast<float>(GetMonsterLevel()), streak, dGold);
    // Written as a negated comparison so that a NaN amount is turned away too.
    if (!streak || !(dGold > 0)) return;
    const engine::Vec3 banner = m_UIAdventureMode->ShowKillCount(streak->m_KillCount, dGold,
                                                                 CorvaneDataManager::ToLocalize(streak->m_TitleName));
    m_UIAdventureMode->AddGoldRewardItem(GoldRecord(dGold), banner);
}

void AdventureMode::MonsterItemReward(Unit* unit) {
    // The rate is a percentage: 5 passes when the draw is below 5, about one kill in twenty, and 0
    // drops nothing.
    if (!(Stage().m_UnitRewardRate > engine::RandomFloat(0, 100))) return;
    ItemRecordList drops;
    RewardManager::CalReward(rtDataUnitReward::kTable, Stage().m_UnitRewardGroupIndex, 1, drops);
    for (const auto& drop : drops) {
        const rtDataItem* item = m_UIAdventureMode->AddRewardItemFromUnit(*drop, unit, unit->GetPosition());
        // A dropped title passes the title list to the hero's unit info again, without waiting for
        // the next stage.
        if (item && item->m_itemType == IT_TITLENAME) GetPlayerUnitInfo()->SetTitleItem(GameInfo().m_dicTitleName);
    }
}

void AdventureMode::CheckStageClear() {
    if (!CanClearStage() || m_nGamePoint < Stage().m_nClearPoint) return;
    // With a boss the stage isn't won yet: the button is offered, the fight goes on, and later
    // kills offer it again.
    Stage().m_nIndexBoss > 0 ? OfferBoss() : WinStage();
}

void AdventureMode::WinStage() {
    StageClear();
    ReportStageClear();
    m_Player->OnWin();
}

void AdventureMode::ReportStageClear() { QuestManager::Instance()->SetQuestFullFill(1, 0, QT_StageClear); }

void AdventureMode::StageClear() {
    InitAllUnitState(false);
    BeginClearWait(GMP_StageClear, 1.5f);
}

void AdventureMode::BossClear() {
    InitAllUnitState(true);
    m_Player->OnWin();
    BeginClearWait(GMP_BossClear, 6);
    AudioManager::Instance()->StopBGM(false, false);
    AudioManager::Instance()->SoundPlay("BGM_battle_victory");
}

// Both clears share this timer, so it restarts from 0 here. The new phase also makes CanClearStage
// false, which keeps late kills from starting a second ending.
void AdventureMode::BeginClearWait(GameModePhase phase, float fSeconds) {
    m_bBossBattle = false;
    m_fStageRewardWaitElapstedTime = 0;
    m_fStageRewardWaitTime = fSeconds;
    m_GameModePhase = phase;
    BlockScreen();
}

bool AdventureMode::IsOpenAlramUI() {
    const PopUpManager& popups = *PopUpManager::Instance();
    return popups.GetOpenAlramUI() || popups.GetReserveAlramUICount() > 0;
}

bool AdventureMode::AdvanceClearWait() {
    // Time runs on while an alarm is up. If a 1.5 second wait is held by an alarm for 4 seconds,
    // the rewards follow as soon as it's gone.
    return (m_fStageRewardWaitElapstedTime += engine::DeltaTime()) >= m_fStageRewardWaitTime && !IsOpenAlramUI();
}

void AdventureMode::UpdateBossClear() {
    if (!AdvanceClearWait()) return;
    // Must be set before the call: BossClearReward moves the phase to GMP_StageClear, and setting
    // it afterwards would undo that and stop the stage there.
    m_GameModePhase = GMP_BossReward;
    BossClearReward();
}

void AdventureMode::UpdateStageClear() {
    if (!AdvanceClearWait()) return;
    // Set first for the same reason: without a reward group, StageReward goes on to the warp
    // within this call.
    m_GameModePhase = GMP_StageReward;
    StageReward();
}

void AdventureMode::BossClearReward() {
    // Starts a second wait, so a boss's 6 seconds are followed by 1.5 more before StageReward
    // runs.
    StageClear();
    ReportStageClear();
}

void AdventureMode::StageReward() {
    // Group 0 means no reward, and the stage moves on without a box.
    if (Stage().m_StageRewardGroupIndex == 0) return OnStageRewardCheckDone();
    ItemRecordList rewards;
    RewardManager::CalReward(rtDataStageReward::kTable, Stage().m_StageRewardGroupIndex, Stage().m_StageRewardMaxCount,
                             rewards);
    OpenRewardBox(rewards, {this, &AdventureMode::SaveRewardItemInfo});
}

void AdventureMode::SaveRewardItemInfo(const ItemRecordList&) {
    m_UIAdventureMode->UpdateUnconfirmedReward();
    OnStageRewardCheckDone();
}

void AdventureMode::OpenRewardBox(const ItemRecordList& listReward, CorvaneEventListenerRewardItemInfoParam saveEvent) {
    GameInfo().SetUnconfirmedRewardInfo(listReward);
    auto* box = PopUpManager::Instance()->OpenPopUpUI<UIRewardBox>(UI_REWARD_BOX);
    // With no box to close, the listener is called here; otherwise the stage would wait forever.
    // It must come before the move below, which empties saveEvent.
    if (!box) return saveEvent(listReward);
    box->Init({m_UIAdventureMode.Get(), &UIMode::OnRewardBoxOpen}, std::move(saveEvent));
    // Shows all rewards still unconfirmed, not just those handed in now.
    box->SetInfo(GameInfo().GetUnconfirmedRewardInfo());
    box->ShowClearEffect();
}
