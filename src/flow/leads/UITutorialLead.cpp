/*
 * Puts a tutorial lead on screen: it creates the lead by type, shows the guide's speech or the
 * button for the present step, and passes taps and frames on to it. The lead calls back through
 * two events, one to show its next step and one to finish. One lead runs at a time, held in
 * m_CurTutorialLead.
 */
#include "flow/leads/UITutorialLead.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "flow/leads/BattleLeads.h"
#include "flow/leads/CampsiteLeads.h"
#include "ui/RUITools.h"

using RUITools::SetActive;

QUORVI_COMPONENT(UITutorialLead);

void UITutorialLead::Describe(engine::Fields& fields) {
    UIMode::Describe(fields);
    fields.Add("m_cameraTutorialLead", m_cameraTutorialLead);
    fields.Add("m_effectcameraTutorialLead", m_effectcameraTutorialLead);
    fields.Add("m_objButton", m_objButton);
    fields.Add("m_objNpc", m_objNpc);
    fields.Add("m_labelNpcDescription", m_labelNpcDescription);
    fields.Add("m_fHideNpcTime", m_fHideNpcTime);
    fields.Operation("OnClickNpc", &UITutorialLead::OnClickNpc);
    fields.Operation("OnClickTutorialLead", &UITutorialLead::OnClickTutorialLead);
}

void UITutorialLead::OnCreated() {
    constexpr float kAboveAllScreens = 800;
    UIMode::OnCreated();
    if (m_cameraTutorialLead) m_cameraTutorialLead->m_depth = kAboveAllScreens;
    // One above the lead's own camera, so that effects are drawn over it.
    if (m_effectcameraTutorialLead) m_effectcameraTutorialLead->m_depth = kAboveAllScreens + 1;
}

std::shared_ptr<TutorialLead> UITutorialLead::CreateTutorialLead(TutorialLeadType leadType) {
    switch (leadType) {
        case TLT_CampsiteIntroduction: return std::make_shared<TutorialLeadCampsiteIntroduction>();
        case TLT_UnitEnchant: return std::make_shared<TutorialLeadUnitEnchant>();
        case TLT_HolyAndPotion: return std::make_shared<TutorialLeadPotion>();
        case TLT_Rebirth: return std::make_shared<TutorialLeadRebirth>();
        case TLT_TokenPassive: return std::make_shared<TutorialLeadTokenPassive>();
    }
    return nullptr;
}

TutorialLead* UITutorialLead::StartTutorialLead(TutorialLeadType leadType, TutorialLeadPhase leadPhase, UIMode* uiMode,
                                                CorvaneEventListener endEvent) {
    m_CurTutorialLead = CreateTutorialLead(leadType);
    m_bActive = m_CurTutorialLead && m_CurTutorialLead->Init(this, uiMode, m_objButton);
    SetActive(this, m_bActive);
    if (!m_bActive) {
        engine::LogError("The lead {0} cannot be started", leadType);
        m_CurTutorialLead = nullptr;
        return nullptr;
    }
    OnTutorialLeadEndEvent = std::move(endEvent);
    m_CurTutorialLead->OnStart(leadPhase);
    // Phase and events have to be in place before the first description is shown, as that reads
    // the phase and a tap then leads to the events.
    m_CurTutorialLead->SetEvent({this, &UITutorialLead::ShowNpcDescription},
                                {this, &UITutorialLead::OnTutorialLeadEnd});
    ShowNpcDescription();
    return GetCurTutorialLead();
}

void UITutorialLead::CallLead(void (TutorialLead::*operation)()) {
    // The local copy keeps the lead alive during the call: its last step runs OnTutorialLeadEnd,
    // which drops the member while the lead's own method is still on the stack.
    if (const std::shared_ptr<TutorialLead> lead = m_CurTutorialLead) std::invoke(operation, *lead);
}

void UITutorialLead::OnFrame() {
    CallLead(&TutorialLead::OnUpdate);
    // Dismisses the guide once, on the frame where the countdown reaches zero; a time of zero or
    // less leaves it off.
    if (m_fHideNpcTime > 0 && (m_fHideNpcTime -= engine::DeltaTime()) <= 0) OnClickNpc();
}

void UITutorialLead::ShowNpcDescription() {
    const std::string speech = m_CurTutorialLead->GetCurNpcDescription();
    // Button steps have no speech, so they go straight to the button.
    if (speech.empty()) return OnClickNpc();
    RUITools::SetLabelText(m_labelNpcDescription, speech);
    SetActive(m_objNpc, true);
    SetActive(m_objButton, false);
}

void UITutorialLead::OnClickNpc() {
    SetActive(m_objNpc, false);
    CallLead(&TutorialLead::OnShowButton);
}

void UITutorialLead::OnClickTutorialLead() {
    // Hidden before the action, so that it cannot be tapped again while the lead waits.
    SetActive(m_objButton, false);
    CallLead(&TutorialLead::OnClickTutorialLead);
}

void UITutorialLead::OnTutorialLeadEnd() {
    SetActive(this, false);
    m_CurTutorialLead = nullptr;
    m_bActive = false;
    // Called last, when the state is cleared, so that a listener may start another lead without
    // having it wiped here.
    OnTutorialLeadEndEvent();
}
