/*
 * Runs the chain of days, from the check that a stage is won to the choice of the next one.
 * OnUpdate drives the bonus timer and the tutorials, and CheckStageClear decides by points or by
 * time whether the stage is won or its boss is due. SetNextStageInfo then picks the level, and
 * StageChangeScreenStartDone sets up the counters for it. A rebirth uses the same warp, but
 * m_bRebirthStart, once set, makes the hooks choose other colours, text and timing and leave for
 * the campsite.
 */
#include "flow/modes/SurvivalMode.h"

#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataStage.h"
#include "engine/core/Log.h"
#include "flow/leads/UITutorialLead.h"
#include "flow/modes/GamePlayManager.h"
#include "flow/scenes/FixedStages.h"
#include "player/formulas/Formulas.h"
#include "player/quests/QuestManager.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "screens/battle/overlays/UISurvivalMode.h"
#include "ui/options/OptionManager.h"
#include "ui/scenes/SceneManager.h"

void SurvivalMode::Link_UIEvent(CameraManager* cameraMgr) {
    AdventureMode::Link_UIEvent(cameraMgr);
    m_UISurvivalMode = CreateUIMode<UISurvivalMode>("SurvivalModeUI");
    // Writes to the overlay made just above, so it cannot come earlier.
    ShowDays();
}

// The overlay gets the day being played and the adventure screen the number of days cleared. The
// two are separate counters and can differ.
void SurvivalMode::ShowDays() {
    m_UISurvivalMode->SetSurvivalLiveDay(GameInfo().GetSurvivalModeLiveDay());
    m_UIAdventureMode->SetSurvivalLiveDay(GameInfo().GetClearDayCount());
}

void SurvivalMode::CreateData() {
    AdventureMode::CreateData();
    // On a timed stage this draws on m_UISurvivalMode, so Link_UIEvent must have run before.
    InitBonusStageInfo();
}

void SurvivalMode::OnUpdate() {
    AdventureMode::OnUpdate();
    UpdateBonusStageRemainTime();
    CheckTutorialPhase();
}

int SurvivalMode::GetMonsterLevel() const { return GameInfo().GetSurvivalModeLiveDay(); }

int SurvivalMode::GetClearPoint() {
    const rtDataSurvivalStageMode* days = GameInfo().GetCurSurvivalModeData();
    return days ? days->m_ClearPoint : 0;
}

// The stage counts as timed when it is the very record that the current day links as its bonus
// stage, compared by address. Without a record for the day the answer is false.
bool SurvivalMode::IsTimedStage() const {
    const rtDataSurvivalStageMode* days = GameInfo().GetCurSurvivalModeData();
    return days && days->linkInstanceSurvivalBonusStage.GetData() == &Stage();
}

float SurvivalMode::GetStagePlayTime() const {
    return CorvaneDataManager::TuningFloat("SurvivalModeBonusStagePlayTime");
}

void SurvivalMode::InitBonusStageInfo() {
    // Both values become 0 on a stage without a timer, so no time is left over from an earlier
    // bonus stage.
    m_fBonusStageTime = m_fBonusStageMaxTime = IsTimedStage() ? GetStagePlayTime() : 0;
    if (IsTimedStage()) m_UISurvivalMode->UpdateStageBonusTime(m_fBonusStageTime, m_fBonusStageMaxTime);
}

void SurvivalMode::UpdateBonusStageRemainTime() {
    if (!IsTimedStage()) return;
    if (m_GameModePhase == GMP_Play && !m_bPopupActive) {
        // Held at 0, which makes the exact comparison below sound: with 0.01 s left, a frame of
        // 0.016 s gives 0 and not -0.006.
        m_fBonusStageTime = std::max(0.0f, m_fBonusStageTime - engine::DeltaTime());
        if (m_fBonusStageTime == 0) CheckStageClear();
    }
    // Drawn in every phase, so that the clock follows a change of language made under a popup.
    m_UISurvivalMode->UpdateStageBonusTime(m_fBonusStageTime, m_fBonusStageMaxTime);
}

void SurvivalMode::SetStageClearGamePoint() {
    if (IsTimedStage()) return;
    if (GetClearPoint() < 1) return engine::LogError("Day {0} has no clear point", GameInfo().GetSurvivalModeLiveDay());
    m_UISurvivalMode->UpdateStageGamePoint(m_nGamePoint, GetClearPoint());
}

// On a day with a clear point of 40, 39 points change nothing and 40 go on. A stage without a boss
// is won at once. With one, the option decides whether the boss comes by itself or is offered to
// the player.
void SurvivalMode::CheckStageClear() {
    if (!CanClearStage() || (IsTimedStage() ? m_fBonusStageTime > 0 : m_nGamePoint < GetClearPoint())) return;
    if (Stage().m_nIndexBoss <= 0) return WinStage();
    m_UISurvivalMode->ShowTargetCountInfo(false);
    if (OptionManager::GetBossAutoSpawn()) {
        m_GameModePhase = GMP_BossAutoSpawn;
    } else {
        OfferBoss();
    }
}

// Saves whenever the points pass another multiple of one and a half clear points. A clear point of
// 25 gives a threshold of 37, so 80 points make 80 / 37 = 2 and save if the count is still 1. A
// jump over several multiples saves once. The test for a threshold below 1 must stay first, as it
// keeps the division from a zero.
void SurvivalMode::UpdateAutoSave() {
    const int nThreshold = static_cast<int>(GetClearPoint() * 1.5);
    if (nThreshold < 1 || m_nGamePoint / nThreshold <= m_nAutoSaveCount) return;
    m_nAutoSaveCount = m_nGamePoint / nThreshold;
    GameInfo().SaveDataEverywhere();
}

ItemRecordList SurvivalMode::DrawBossClearReward() {
    ItemRecordList rewards;
    RewardManager::CalBossClearReward(rewards, GameInfo().GetPlayerLevel());
    return rewards;
}

void SurvivalMode::BossClearReward() {
    ReportStageClear();
    const ItemRecordList rewards = DrawBossClearReward();
    // With no rewards no box is opened, so nothing would call back and the stage has to be ended
    // here.
    if (rewards.empty()) return OnBossRewardCheckDone();
    OpenRewardBox(rewards, {this, &SurvivalMode::SaveBossRewardItemInfo});
}

void SurvivalMode::SaveBossRewardItemInfo(const ItemRecordList&) {
    m_UIAdventureMode->UpdateUnconfirmedReward();
    OnBossRewardCheckDone();
}

void SurvivalMode::OnBossRewardCheckDone() {
    StageClear();
    m_fStageRewardWaitTime = 0.5f;
}

void SurvivalMode::SetNextStageInfo() {
    // A rebirth picks its own stage in StageChangeForRebirth, so neither the level nor the day may
    // move here.
    if (m_bRebirthStart) return;
    // Falling on a timed stage still leads to the next day, unless the hero is leaving for the
    // campsite or the gold dungeon.
    if (!DoesDeathEndStage() || m_bCampsiteMove || m_bGoldDungeonMove) return AdventureMode::SetNextStageInfo();
    // Taken before SetNextStage, which changes the day that Level() answers for.
    m_tempLevelInfo1 = Level();
    m_tempLevelInfo2 = SetNextStage();
}

// Adding 1.0 makes the sum a double, so it cannot overflow an int before SaturatedInt turns it
// back.
AdventureMode::LevelInfo SurvivalMode::SetNextStage() {
    // The last day there is is played again.
    const int nDay = SaturatedInt(GameInfo().GetSurvivalModeLiveDay() + 1.0);
    GameInfo().SetSurvivalModeLiveDay(nDay);
    GameInfo().SetSurvivalStageMode(nDay, false);
    return Level();
}

void SurvivalMode::StageChangeScreenStartDone() {
    if (m_bRebirthStart) return StageChangeForRebirth();
    if (!m_bCampsiteMove && !m_bGoldDungeonMove) {
        PlayerGameInfo& gameInfo = GameInfo();
        // Only a living hero raises the count, and only while it is behind: 4 cleared on day 5
        // becomes 5, while 5 on day 5 stays.
        if (!m_bPlayerDead && gameInfo.GetClearDayCount() < gameInfo.GetSurvivalModeLiveDay())
            gameInfo.AddClearDayCount();
        ShowDays();
    }
    m_UISurvivalMode->ShowTargetCountInfo(true);
    InitBonusStageInfo();
    AdventureMode::StageChangeScreenStartDone();
}

void SurvivalMode::OnRebirthStart(bool bADS) {
    if (IsWarping()) return;
    // Set before the calls below, because the warp's message, colour, fade time and stage change
    // all read it.
    m_bRebirthStart = true;
    QuestManager::Instance()->SetQuestFullFill(1, 0, QT_Rebirth);
    GameInfo().SetADSRebirthReward(bADS);
    StageClear();
    StartStageWarp();
    m_getGamePlayManager->ShowRebirthEffect(m_Player);
}

void SurvivalMode::ShowWarpEffect() {
    // OnRebirthStart plays the rebirth effect in place of this one.
    if (!m_bRebirthStart) AdventureMode::ShowWarpEffect();
}

float SurvivalMode::GetChangeScreenFadeTime() const {
    return m_bRebirthStart ? kSlowFadeTime : AdventureMode::GetChangeScreenFadeTime();
}

std::string SurvivalMode::GetWarpMessage() const {
    return m_bRebirthStart ? CorvaneDataManager::ToLocalize("$strKey_UI_Rebirth_Ing") : AdventureMode::GetWarpMessage();
}

engine::Color SurvivalMode::GetWarpColor() const {
    return m_bRebirthStart ? engine::kWhite : AdventureMode::GetWarpColor();
}

// Takes the place of the whole usual stage change. The day and the campsite are set before the
// loading scene is asked for, since that scene follows the selection.
void SurvivalMode::StageChangeForRebirth() {
    m_GameModePhase = GMP_ChageStage;
    GameInfo().RebirthStart();
    GameInfo().SetSurvivalModeLiveDay(1);
    SelectStage(kCampsiteStage);
    SceneManager::LoadScene(SceneManager::kLoadingScene);
}

bool SurvivalMode::IsExplaining() const { return m_UITutorialLead && m_UITutorialLead->IsActive(); }

// Runs each frame, but acts only in play and while no lead is active. A menu whose tutorial is not
// done stays locked until that tutorial is due, and then it is opened and its lead started.
void SurvivalMode::CheckTutorialPhase() {
    const PlayerGameInfo& gameInfo = GameInfo();
    if (m_GameModePhase != GMP_Play || !gameInfo.m_bTitleLoaded || IsExplaining() ||
        !gameInfo.GetTutorialCompleted(FTP_CampsiteIntroduction))
        return;

    if (!gameInfo.GetTutorialCompleted(FTP_UnitEnchant)) {
        const bool bDue = m_UIAdventureMode->IsUnitEnchantAlram();
        m_UIAdventureMode->OnLockMenu(MIT_Hero, !bDue);
        if (bDue) StartLead(TLT_UnitEnchant, TLP_UnitEnchant);
    }
    // Has no condition of its own here: TutorialEnd unlocks it once the enchant tutorial is
    // complete.
    if (!gameInfo.GetTutorialCompleted(FTP_HolyAndPotion)) m_UIAdventureMode->OnLockMenu(MIT_Item, true);
    if (!gameInfo.GetTutorialCompleted(FTP_Rebirth)) {
        const bool bDue = gameInfo.GetClearDayCount() >= CorvaneDataManager::Tuning("SurvivalModeRebirthDay");
        m_UIAdventureMode->OnLockMenu(MIT_Rebirth, !bDue);
        if (bDue) StartLead(TLT_Rebirth, TLP_RebirthInfo);
    }
}

void SurvivalMode::StartLead(TutorialLeadType leadType, TutorialLeadPhase leadPhase) {
    m_UIAdventureMode->CreateQuestLeadUI(m_UITutorialLead);
    // Without a lead nothing is marked as done, so a tutorial begun by CheckTutorialPhase is tried
    // again on the next frame.
    if (!m_UITutorialLead) return;
    m_UITutorialLead->StartTutorialLead(leadType, leadPhase, m_UIAdventureMode, {this, &SurvivalMode::TutorialEnd});
    m_UISurvivalMode->SetUITutorialLead(m_UITutorialLead);
    // Comes after the start, because IsExplaining answers from the lead's own state.
    UpdatePause();
}

// Chains the potion lead to the enchant lead. The end of a lead at any other point only brings the
// pause up to date.
void SurvivalMode::TutorialEnd() {
    if (!GameInfo().GetTutorialCompleted(FTP_UnitEnchant) || GameInfo().GetTutorialCompleted(FTP_HolyAndPotion))
        return UpdatePause();
    m_UIAdventureMode->OnLockMenu(MIT_Item, false);
    StartLead(TLT_HolyAndPotion, TLP_HolyAndPotionDescription);
}
