/*
 * Leads the battle through a row of lessons. OnUpdate waits until the current phase is due,
 * Explain opens its page, and the overlay's OnClickAction ends the pause and moves the phase on.
 * Kills are counted towards m_bShowBossBtn, which makes the boss due and also releases the lessons
 * that wait for a monster. StartGamePlay makes the overlay, and until then OnUpdate does no more
 * than the survival mode's work.
 */
#include "flow/modes/TrainingMode.h"

#include "battle/units/FindUnitFuntion.h"
#include "battle/units/Player.h"
#include "flow/modes/GamePlayManager.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "screens/battle/items/UIAutoSkillItem.h"
#include "screens/battle/items/UIHolyBulletItem.h"
#include "screens/battle/items/UIPotionItem.h"
#include "screens/battle/overlays/UISurvivalMode.h"
#include "screens/battle/overlays/UITrainingMode.h"
#include "ui/RUITools.h"
#include "ui/menus/UIMenuInGame.h"
#include "ui/root/UIManager.h"

using RUITools::SetActive;

namespace {

/// Positions in the level's line of groups.
constexpr int kSkillGroup = 2, kLastMonsterGroup = 3;

}  // namespace

void TrainingMode::Link_UIEvent(CameraManager* cameraMgr) {
    SurvivalMode::Link_UIEvent(cameraMgr);
    const UIAdventureMode& screen = *m_UIAdventureMode;
    const RUITools::Target controls[] = {screen.m_UIGameSpeedItem,
                                         screen.m_UIAutoSkillItem,
                                         screen.m_UIHolyBulletItem,
                                         screen.m_UIPotionItem,
                                         screen.m_UIMenuButton,
                                         m_getGamePlayManager->GetUIManager()->GetObjMenuGoods(),
                                         m_UISurvivalMode->m_UISurvivalDay,
                                         m_UISurvivalMode->m_progressTargetCount};
    // Has to follow the base call, which makes the survival overlay whose parts are hidden here.
    for (const RUITools::Target& control : controls) SetActive(control, false);
    for (engine::Node* icon : screen.m_arrayMenuIcon) SetActive(icon, false);
}

// A level with 10 spawn points asks for 10 - 2 = 8 kills.
void TrainingMode::Create() {
    SurvivalMode::Create();
    // Of the level's points one is the hero's and one the boss's.
    m_nTrainingSpawnUnitCount = Level()->GetSpawnUnitCount() - 2;
    // A level without monsters to beat has reached its count at once.
    m_bShowBossBtn = m_nTrainingSpawnUnitCount <= 0;
    for (engine::Node* slot : m_UIAdventureMode->m_tranSkill) SetActive(slot, false);
}

void TrainingMode::StartGamePlay() {
    m_GameModePhase = GMP_Play;
    // The overlay reports back with a phase and OnClickAction compares it with this one, so it is
    // set before the first page opens.
    m_eTrainingPhase = TP_Ready;
    m_UITrainingMode = CreateUIMode<UITrainingMode>("TrainingModeUI");
    m_UITrainingMode->SetUIMode(m_UIAdventureMode, m_UISurvivalMode);
    m_UITrainingMode->SetEvent({this, &TrainingMode::OnClickAction}, {this, &AdventureMode::OnUseSkill},
                               {this, &TrainingMode::OnSkip});
    m_UITrainingMode->InitPlayerUnitInfo(GetPlayerUnitInfo(), GMT_TRAINING);
    Explain(TP_Ready);
}

// An open overlay counts as an explanation except in the reward phase, when it may stay up without
// holding the battle.
bool TrainingMode::IsExplaining() const {
    return m_UITrainingMode && m_UITrainingMode->GetActive() && m_eTrainingPhase != TP_TutorialReward;
}

void TrainingMode::Explain(TutorialPhase ePhase) {
    m_UITrainingMode->ActiveTutorialPhase(ePhase);
    UpdatePause();
}

void TrainingMode::OnUpdate() {
    SurvivalMode::OnUpdate();
    // While a page is open no other step may come due.
    if (!m_UITrainingMode || m_UITrainingMode->GetActive()) return;
    // The attack lesson ends when the spawn index reaches the skill group. The new phase is tested
    // in the same frame.
    if (m_eTrainingPhase == TP_NormalAttack && m_nSpawnGroupIndex == kSkillGroup) m_eTrainingPhase = TP_SkillAttack;
    if (IsStepDue()) Explain(m_eTrainingPhase);
}

bool TrainingMode::IsStepDue() {
    // With every monster dead, a step that waits for one would wait for ever.
    const bool bFieldCleared = m_bShowBossBtn;
    switch (m_eTrainingPhase) {
        case TP_SkillAttack: {
            const Unit* nearest =
                FindUnitFuntion::GetFindNearUnit(m_UnitManager.GetMonsters(), *m_Player, FindUnitFuntion::kAnyRange);
            return bFieldCleared || (nearest && nearest->GetUnitHpRate() <= 0.5f);
        }
        case TP_UseHolyBullet: return bFieldCleared || AreMonstersClosingIn();
        // The order of the two conditions matters: time is added only once the field is clear, so
        // the boss page comes a full second after that. OnClickAction has set the sum back to 0.
        case TP_Boss: return bFieldCleared && (m_fTrainingWaitTime += engine::DeltaTime()) >= 1;
        // The other phases are not opened by waiting. A click or a direct call to Explain brings
        // them on.
        default: return false;
    }
}

// Not a mere query: each call also alerts the monsters to the hero, which draws them in. It needs
// at least two of them and is true once one is within a distance of 3.
bool TrainingMode::AreMonstersClosingIn() {
    constexpr float kClose = 3;
    const UnitList& monsters = m_UnitManager.GetMonsters();
    if (monsters.size() < 2) return false;
    for (Unit* monster : monsters)
        if (UnitFilter().Accepts(monster)) monster->OnHitAlarm(monster, m_Player);
    return FindUnitFuntion::GetFindNearUnit(monsters, *m_Player, kClose);
}

void TrainingMode::OnClickAction(TutorialPhase type) {
    // Drops a click that belongs to another page, so a second click on the same button cannot skip
    // a lesson.
    if (type != m_eTrainingPhase) return;
    m_UnitManager.OnPause(false);
    if (type == TP_Boss) StartBossBattle();
    if (type == TP_Done) OnGoCampsite();
    // Phases follow the order of the enumerators, except that the skill lesson leads straight to
    // the holy bullet. A new enumerator placed between them changes the course of the lessons.
    m_eTrainingPhase = type == TP_SkillAttack ? TP_UseHolyBullet : static_cast<TutorialPhase>(type + 1);
    m_fTrainingWaitTime = 0;
}

// Gives the reward of a beaten boss without the fight.
void TrainingMode::OnSkip() {
    GameInfo().SetUnconfirmedRewardInfo(DrawBossClearReward());
    m_UIAdventureMode->UpdateUnconfirmedReward();
    // Set first, because OnClickAction ignores a phase that is not the current one.
    m_eTrainingPhase = TP_Done;
    OnClickAction(TP_Done);
}

void TrainingMode::StartBossBattle() {
    // The exchange sets the flag and tests its old value in one step, so a second call makes no
    // second boss.
    if (std::exchange(m_bBossBattle, true)) return;
    m_UIAdventureMode->ShowBossBtn(false, 1);
    m_Player->InitState();
    m_nSpawnGroupIndex = kLastMonsterGroup;
    CreateBoss();
    StartBossEffect();
}

void TrainingMode::OnBossDead(Unit* unit, const HitInfo& hitInfo) {
    SurvivalMode::OnBossDead(unit, hitInfo);
    // Asked after the base call, which may have changed the phase.
    if (m_GameModePhase == GMP_BossClear) m_UITrainingMode->HideSkip();
}

void TrainingMode::BlockScreen() {
    if (m_GameModePhase != GMP_BossClear) SurvivalMode::BlockScreen();
}

void TrainingMode::StageChangeScreenStartDone() {
    // Both marks go in before the base call, so that whatever it does with the record already
    // finds the training done.
    GameInfo().SetIntroDone();
    GameInfo().SetTutorialComplete(FTP_Training);
    SurvivalMode::StageChangeScreenStartDone();
}
