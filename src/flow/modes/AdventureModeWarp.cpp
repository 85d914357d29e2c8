// The hero's death, and the ways from one stage to the next.

#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataStage.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "flow/modes/AdventureMode.h"
#include "flow/modes/GamePlayManager.h"
#include "flow/scenes/FixedStages.h"
#include "player/economy/ContentsManager.h"
#include "player/ports/OnlineServices.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/BuffItemManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/sound/AudioManager.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "screens/battle/revival/UIRevival.h"
#include "ui/popups/PopUpManager.h"
#include "ui/scenes/SceneManager.h"

using CorvaneDataManager::ToLocalize;

namespace {

constexpr float kQuickFadeTime = 1.5f;

}  // namespace

void AdventureMode::OnPlayerDead(Unit*, const HitInfo&) {
    // The flag is set in every phase, even when the phase itself stays as it is: it later picks
    // the fade time and the next stage, and decides whether the hero has to be revived there.
    m_bPlayerDead = true;
    // A wound that bleeds on can kill after the stage is decided, which must then run its course.
    if (m_GameModePhase < GMP_BossClear && !IsWarping()) m_GameModePhase = GMP_PlayerDead;
    AudioManager::Instance()->StopBGM(true, false);
    m_GameCamera->StartDeadCameraEffect();
}

// Does nothing while the death animation still plays. The phase moves on before PlayerDeadEffect
// starts, because PlayerDeadDirect tests for GMP_PlayerRevival after its waits and gives up in any
// other phase.
void AdventureMode::UpdateDirectPlayerDead() {
    if (m_Player->IsPlayingDeadAnimation()) return;
    m_GameModePhase = GMP_PlayerRevival;
    m_getGamePlayManager->PlayerDeadEffect(m_bBossBattle);
}

// The screen stays blocked until OnRevival lifts it. Refusing the offer warps instead, and a popup
// that cannot be opened counts as a refusal, so the hero is not left lying there.
void AdventureMode::OpenRevival() {
    BlockScreen();
    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIRevival>(UI_REVIVAL);
    if (!popup) return StartStageWarp();
    popup->Init({this, &AdventureMode::StartStageWarp}, {this, &AdventureMode::OnRevival},
                {ContentsManager::Instance(), &ContentsManager::OnCheckGoods});
    popup->SetInfo();
}

// With bPaymentCompleted set, no gems are taken or logged here. Otherwise the price goes in as a
// negative change: a cost of 50 is booked as -50, but logged as 50.
void AdventureMode::OnRevival(bool bPaymentCompleted) {
    if (!bPaymentCompleted) {
        ContentsManager::Instance()->UpdateSubGem(-CorvaneDataManager::Tuning("IngameRevivalCost"));
        OnlineServices::Get().GemUseLog(GUT_Revival, CorvaneDataManager::TuningInt("IngameRevivalCost"), 0);
    }
    // The music that the death faded out stays silent until the boss falls.
    OnPlayerRevivalForContinue();
    BlockScreenEnd();
}

// Leaves the phase alone, since it serves two callers: a revival on the spot goes through
// OnPlayerRevivalForContinue, which returns to GMP_Play, while ChangeStageInPlace calls it in the
// middle of a stage change.
void AdventureMode::PlayerRevival() {
    m_Player->OnRevival();
    m_UIAdventureMode->OnUnitGage(m_Player);
    m_bPlayerDead = false;
    m_UnitManager.RevivalUnit(m_Player);
    m_GameCamera->EndDeadCameraEffect();
}

// Unlike the way to the gold dungeon, this one is closed to a dead hero.
void AdventureMode::OnGoCampsite() {
    if (IsWarping() || m_bPlayerDead) return;
    m_bCampsiteMove = true;
    LeaveStage();
}

void AdventureMode::OnGoGoldDungeon() {
    if (IsWarping()) return;
    m_bGoldDungeonMove = true;
    LeaveStage();
}

void AdventureMode::LeaveStage() {
    InitCamera(m_Player);
    // A fallen hero is left out of the reset and keeps his state until PlayerRevival.
    InitAllUnitState(m_bPlayerDead);
    StartStageWarp();
}

void AdventureMode::StartStageWarp() {
    if (IsWarping()) return;
    m_GameModePhase = GMP_Warp;
    m_getGamePlayManager->StartStageWarp();
}

// Info1 is the level being left and Info2 the one to enter. The campsite goes before the gold
// dungeon, and both go before death. A hero who died without choosing either keeps the same level
// in both, and so restarts his stage.
void AdventureMode::SetNextStageInfo() {
    m_tempLevelInfo1 = m_tempLevelInfo2 = Level();
    if (m_bCampsiteMove) {
        m_tempLevelInfo2 = SelectStage(kCampsiteStage);
    } else if (m_bGoldDungeonMove) {
        m_tempLevelInfo2 = SelectStage(ContentsManager::Instance()->GetGoldDungeonIndex());
    } else if (!m_bPlayerDead) {
        m_tempLevelInfo2 = SetNextStage();
    }
}

AdventureMode::LevelInfo AdventureMode::SelectStage(int nStageIndex) {
    GameInfo().SetCurStageIndex(nStageIndex);
    return Level();
}

AdventureMode::LevelInfo AdventureMode::SetNextStage() {
    GameInfo().SetCurStageIndex(Stage().linkInstanceStageNext.GetData());
    return Level();
}

// The flag still holds here, as a death is only undone once the screen is dark: 3 seconds to
// darken after a death, 1.5 otherwise.
float AdventureMode::GetChangeScreenFadeTime() const { return m_bPlayerDead ? kSlowFadeTime : kQuickFadeTime; }

std::string AdventureMode::GetWarpMessage() const {
    if (m_bCampsiteMove) return ToLocalize("$strKey_UI_Moving");
    return m_bGoldDungeonMove ? ToLocalize("$strKey_UI_GoldDungeon") : "";
}

void AdventureMode::ShowStageStartName(CorvaneEventListener callback) {
    std::string title = GetWarpMessage(), subtitle;
    // An empty message marks an ordinary stage change, which shows the day and the stage name
    // instead. On day 3 the title is "3 " followed by the localized word for day.
    if (title.empty()) {
        title = engine::ToText(GameInfo().GetSurvivalModeLiveDay()) + " " + ToLocalize("$strKey_UI_Day");
        subtitle = ToLocalize(Stage().strViewName);
    }
    m_UIAdventureMode->ShowNextStageName(title, subtitle, GetWarpColor(), std::move(callback));
}

// Runs when the screen is dark, so the swap is not seen. If either level is missing, the scenes
// count as different and the loading scene takes over. The gold dungeon goes that way even when
// the scene names match.
void AdventureMode::StageChangeScreenStartDone() {
    m_GameModePhase = GMP_ChageStage;
    InitPlayerStageChange();
    GameInfo().InitGoldDungeonStage();
    const bool bSameScene =
        m_tempLevelInfo1 && m_tempLevelInfo2 && m_tempLevelInfo1->m_strSceneName == m_tempLevelInfo2->m_strSceneName;
    if (bSameScene && !m_bGoldDungeonMove) return ChangeStageInPlace();
    SceneManager::LoadScene(SceneManager::kLoadingScene);
}

void AdventureMode::ChangeStageInPlace() {
    StagePreLoadig();
    ChooseStartPoint();
    // Hero and guardians are placed but stay inactive while the screen is dark;
    // StageScreenChangeEndDone activates them.
    SetStageChangeStartPosition(false);
    engine::LogInfo("스테이지 체인지!!!! {0}", Stage().Index);
    m_nGamePoint = 0;
    SetStageClearGamePoint();

    m_Player->GetUnitInfo()->FillHp();
    m_UIAdventureMode->OnUnitHpGage(m_Player, m_Player->GetCurHp(), m_Player->GetMaxHp());
    m_bBossBattle = false;
    m_UIAdventureMode->ShowBossBtn(false, 1);
    m_UIAdventureMode->ShowBossHP(false);
    // A hero who fell during the boss's entrance has left the camera on the boss and the skills switched off.
    InitCamera(m_Player);
    m_UIAdventureMode->OnSkillEnable(true);
    // This revival costs nothing and does not count for the revival quest, as it bypasses
    // OnRevival and OnPlayerRevivalForContinue.
    if (m_bPlayerDead) PlayerRevival();
    // InitPlayerStageChange has cleared the hero's buffs, so those from buff items have to be put
    // on again.
    GameInfo().m_BuffItemManager->AddBuffItem(m_Player.Get());

    PlayMainBGM(0.5f);
    m_getGamePlayManager->StageScrrenChangeEnd(kQuickFadeTime);
}

void AdventureMode::SetStageChangeStartPosition(bool bActive) {
    m_UnitManager.ActiveUnit(m_Player, bActive, m_spawnPlayer.m_vPos, engine::kForward);
    if (bActive) m_UIAdventureMode->OnUnitGage(m_Player);
    // Read only after the hero has been moved, since the guardians' place is worked out from his.
    const auto [position, direction] = GetGuardianStartPosDir(*m_Player);
    for (Unit* guardian : UnitList(m_UnitManager.GetGuardians()))
        if (guardian) m_UnitManager.ActiveUnit(guardian, bActive, position, direction);
}

// The phase goes back to the start of a stage first, then the units appear. The effect comes last
// because it is drawn at the units' new positions.
void AdventureMode::StageScreenChangeEndDone() {
    m_fStartWaitTime = 0;
    StartStageReady();
    SetStageChangeStartPosition(true);
    ShowWarpEffect();
}
