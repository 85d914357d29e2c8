/*
 * Leads the player through the training battle step by step. ActiveTutorialPhase picks a step and
 * shows its first line, each tap on the text brings the next, and when the lines run out
 * ActiveButton shows the guide and the pointer. The press then goes through FinishPhase, which
 * hides both and reports the step; the listener decides what follows. SetUIMode and SetEvent have
 * to come first, because the targets and the callbacks are used unchecked.
 */
#include "screens/battle/overlays/UITrainingMode.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "screens/battle/items/UIHolyBulletItem.h"
#include "screens/battle/items/UIPotionItem.h"
#include "screens/battle/overlays/UISurvivalMode.h"
#include "ui/RUITools.h"
#include "ui/messages/UIMessageBox.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UITrainingMode);

void UITrainingMode::Describe(engine::Fields& fields) {
    UIMode::Describe(fields);
    fields.Add("m_cameraTutorial", m_cameraTutorial);
    fields.Add("m_cameraUIEffectTutorial", m_cameraUIEffectTutorial);
    fields.Add("m_TutorialPhaseInfo", m_TutorialPhaseInfo);
    fields.Add("m_NPCAndDescription", m_NPCAndDescription);
    fields.Add("m_objNPC", m_objNPC);
    fields.Add("m_labelNPCDescription", m_labelNPCDescription);
    fields.Add("m_objPlayer", m_objPlayer);
    fields.Add("m_labelPlayerTalk", m_labelPlayerTalk);
    fields.Add("m_effectTemplate", m_effectTemplate);
    fields.Add("m_objSkip", m_objSkip);
    fields.Operation("OnClickTutorialDescription", &UITrainingMode::OnClickTutorialDescription);
    fields.Operation("OnClickSkill", &UITrainingMode::OnClickSkill);
    fields.Operation("OnClickPotion", &UITrainingMode::OnClickPotion);
    fields.Operation("OnClickHolyBullet", &UITrainingMode::OnClickHolyBullet);
    fields.Operation("OnClickBossBattle", &UITrainingMode::OnClickBossBattle);
    fields.Operation("OnClickCampsite", &UITrainingMode::OnClickCampsite);
    fields.Operation("OnClickSkip", &UITrainingMode::OnClickSkip);
}

void UITrainingMode::OnCreated() {
    UIMode::OnCreated();
    if (m_cameraTutorial) m_cameraTutorial->m_depth = 9;
    if (m_cameraUIEffectTutorial) m_cameraUIEffectTutorial->m_depth = 10;
    // Hides the guides and rewinds the lines. Steps are not rewound when they start, so one
    // started again goes on from where its lines stood.
    for (TutorialInfo& info : m_TutorialPhaseInfo) info.Init();
    RUITools::SetActive(m_NPCAndDescription, false);
    RUITools::SetActive(m_objNPC, false);
    RUITools::SetActive(m_objPlayer, false);
}

void UITrainingMode::SetUIMode(UIAdventureMode* adventureMode, UISurvivalMode* survivalMode) {
    m_UIAdventureMode = adventureMode;
    m_UISurvivalMode = survivalMode;
    RUITools::SetActive(m_objSkip, true);
}

void UITrainingMode::SetEvent(CorvaneEventListeneTrainingPhaseParam trainingPhaseOnClickEvent,
                              CorvaneEventListenerIntParam useSkillEvent, CorvaneEventListener skipEvent) {
    OnTrainingPhaseOnClickEvent = std::move(trainingPhaseOnClickEvent);
    OnUseSkillEvent = std::move(useSkillEvent);
    OnTrainingSkipEvent = std::move(skipEvent);
}

void UITrainingMode::InitPlayerUnitInfo(std::shared_ptr<PlayerUnitInfo> unitInfo, GAME_MODE_TYPE eGameModeType) {
    UIMode::InitPlayerUnitInfo(std::move(unitInfo), eGameModeType);
    CreateEffect();
}

void UITrainingMode::ActiveTutorialPhase(TutorialPhase ePhase) {
    const auto found = std::ranges::find(m_TutorialPhaseInfo, ePhase, &TutorialInfo::m_ePahse);
    if (found == m_TutorialPhaseInfo.end()) return;
    // Points into the vector, which therefore must not grow or shrink after this. It is set before
    // the first line is shown, because a step without lines goes straight to ActiveButton, which
    // reads it.
    m_CurTutorialPhaseInfo = &*found;
    ShowTutorialDescription(*found);
    m_bActive = true;
}

engine::Routine UITrainingMode::NextWaitTime(TutorialPhase ePhase) {
    co_await engine::Seconds(0.5f);
    ActiveTutorialPhase(ePhase);
}

bool UITrainingMode::ShowTutorialDescription(TutorialInfo& info) {
    // Asked first, because taking the key moves the index that this test reads.
    const bool bPlayerTalk = info.IsPlayerTalk();
    const std::string strKey = info.GetTutorialDescription();
    RUITools::SetActive(m_NPCAndDescription, !strKey.empty());
    if (strKey.empty()) {
        ActiveButton();
        return false;
    }
    RUITools::SetActive(m_objNPC, !bPlayerTalk);
    RUITools::SetActive(m_objPlayer, bPlayerTalk);
    m_labelNPCDescription->SetKey(strKey);
    m_labelPlayerTalk->SetKey(strKey);
    return true;
}

void UITrainingMode::OnClickTutorialDescription() {
    // True means that another line is up and the step waits for the next tap. False means that the
    // lines are over and the guide has been shown.
    if (!m_CurTutorialPhaseInfo || ShowTutorialDescription(*m_CurTutorialPhaseInfo)) return;
    // The first step has no control to press.
    if (m_CurTutorialPhaseInfo->m_ePahse == TP_Ready) SendTutorialPhaseOnClickEvent(TP_Ready);
}

// Finds the control that the guide is laid over. Steps not listed give null, and their guide stays
// where the template put it.
engine::Node* UITrainingMode::GetPhaseTarget() const {
    switch (m_CurTutorialPhaseInfo->m_ePahse) {
        case TP_SkillAttack: return m_UIAdventureMode->m_tranSkill.at(0);
        case TP_UsePotion: return &m_UIAdventureMode->m_UIPotionItem->GetNode();
        case TP_UseHolyBullet: return &m_UIAdventureMode->m_UIHolyBulletItem->GetNode();
        case TP_Boss: return m_UIAdventureMode->m_objBossBtn;
        case TP_Done: return m_UIAdventureMode->m_arrayMenuIcon.at(0);
        default: return nullptr;
    }
}

void UITrainingMode::ActiveButton() {
    // Brought up before its place is read for the guide.
    if (m_CurTutorialPhaseInfo->m_ePahse == TP_Boss) m_UIAdventureMode->ShowBossBtn(true, 1);
    engine::Node* target = GetPhaseTarget();
    m_CurTutorialPhaseInfo->SetActive(true, target);
    RUITools::SetActive(target, true);
    // The pointer hangs on the guide and not on the control, so a step without a target can have
    // one too.
    ShowEffect(m_CurTutorialPhaseInfo->m_obj);
}

void UITrainingMode::CreateEffect() {
    // One pointer is made and then moved from guide to guide; a later call just hides it.
    if (!m_tranEffect) m_tranEffect = &engine::Instantiate(*m_effectTemplate, &GetNode());
    HideEffect();
}

void UITrainingMode::ShowEffect(engine::Node* objTarget) {
    if (!objTarget || !m_tranEffect) return;
    m_tranEffect->SetParent(objTarget, engine::Keep::LocalPose);
    // Drops the offset left from the previous parent, so the pointer sits at the new one's origin.
    m_tranEffect->ResetLocalPose();
    m_tranEffect->SetActive(true);
}

void UITrainingMode::HideEffect() { RUITools::SetActive(m_tranEffect, false); }

void UITrainingMode::OnPhaseInfoDone() {
    if (m_CurTutorialPhaseInfo) m_CurTutorialPhaseInfo->SetActive(false, nullptr);
    HideEffect();
}

void UITrainingMode::SendTutorialPhaseOnClickEvent(TutorialPhase ePhase) {
    // Cleared before the call, since the listener may start the next step at once, and that sets
    // it again.
    m_bActive = false;
    OnTrainingPhaseOnClickEvent(ePhase);
}

void UITrainingMode::FinishPhase(TutorialPhase ePhase) {
    // Hidden before the report: if the listener starts the next step within the call, a later
    // cleanup would hide the new guide.
    OnPhaseInfoDone();
    SendTutorialPhaseOnClickEvent(ePhase);
}

void UITrainingMode::OnClickSkill() {
    FinishPhase(TP_SkillAttack);
    // Skill 0 is the slot that GetPhaseTarget points at.
    OnUseSkillEvent(0);
}

void UITrainingMode::OnClickPotion() {
    FinishPhase(TP_UsePotion);
    // Handed to the button's own handler, so an empty stock opens the buying window as usual.
    m_UIAdventureMode->m_UIPotionItem->OnClickUseItem();
}

void UITrainingMode::OnClickHolyBullet() {
    FinishPhase(TP_UseHolyBullet);
    m_UIAdventureMode->m_UIHolyBulletItem->OnClickToggleUseItem();
}

void UITrainingMode::OnClickSkip() {
    UIMessageBox::Show(UI_MESSAGEBOX_YSENO, ToLocalize("$strKey_UI_Message_TrainingMode_Quit_Name"),
                       ToLocalize("$strKey_UI_Message_TrainingMode_Quit_Description"), ToLocalize("$strKey_UI_Quit"),
                       {this, &UITrainingMode::StartSkip});
}

void UITrainingMode::StartSkip(UIMessageBox* box) {
    box->Close();
    RUITools::SetActive(m_NPCAndDescription, false);
    // The text and the guide go before the listener is told, in the same order as in FinishPhase.
    OnPhaseInfoDone();
    OnTrainingSkipEvent();
    HideSkip();
}

void UITrainingMode::HideSkip() { RUITools::SetActive(m_objSkip, false); }
