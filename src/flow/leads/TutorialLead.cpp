/*
 * Drives a lead through its steps, alternating between the guide's speech and a button to tap.
 * Showing a step ends in OnClickTutorialLead, which acts and then goes on at once or after a wait,
 * until no step matches the next phase.
 */
#include "flow/leads/TutorialLead.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "engine/scene/World.h"
#include "flow/leads/UITutorialLead.h"

bool TutorialLead::Init(UITutorialLead* questLead, UIMode* uiMode, engine::Node* tranButton) {
    m_getTutorialLead = questLead;
    m_TranButton = tranButton;
    if (!TakeScreen(uiMode)) return false;
    Prepare();
    return true;
}

void TutorialLead::SetEvent(CorvaneEventListener showNpcDescriptionEvent, CorvaneEventListener questLeadEndEvent) {
    OnShowNpcDescriptionEvent = std::move(showNpcDescriptionEvent);
    OnTutorialLeadEndEvent = std::move(questLeadEndEvent);
}

void TutorialLead::AddSpeech(TutorialLeadPhase phase, std::string_view textKey) {
    m_listTutorialStep.push_back({phase, {}, CorvaneDataManager::ToLocalize(textKey), true});
}

void TutorialLead::AddButton(TutorialLeadPhase phase, float x, float y) {
    m_listTutorialStep.push_back({phase, {x, y, 0}, {}, false});
}

// Finds the step by phase, not by position in the list.
TutorialLead::stTutorialStep TutorialLead::GetCurTutorialStep() const {
    const auto step = std::ranges::find(m_listTutorialStep, m_eCurLeadPhase, &stTutorialStep::m_ePhase);
    return step == m_listTutorialStep.end() ? stTutorialStep() : *step;
}

void TutorialLead::OnUpdate() {
    if (m_fWaitTime <= 0) return;
    m_fWaitTime = std::max(0.0f, m_fWaitTime - engine::DeltaTime());
    // Fires once per wait: the time is clamped to exactly 0, and the next frame returns above.
    if (m_fWaitTime == 0) OnNext();
}

void TutorialLead::OnShowButton() {
    const stTutorialStep step = GetCurTutorialStep();
    if (step.m_ePhase == TLP_None) return;
    if (step.bOnlySpeech) return OnClickTutorialLead();
    m_TranButton->SetLocalPosition(step.m_vButtonLocalPos);
    m_TranButton->SetActive(true);
}

void TutorialLead::OnClickTutorialLead() {
    Act(m_eCurLeadPhase);
    if (m_fWaitTime <= 0) OnNext();
}

void TutorialLead::OnNext() {
    // The introduction ends this way: after TLP_SurvivalModeStart comes TLP_UnitEnchant, which it
    // does not list.
    m_eCurLeadPhase = static_cast<TutorialLeadPhase>(m_eCurLeadPhase + 1);
    if (IsHaveTutorialLead()) return OnShowNpcDescriptionEvent();
    End();
    OnTutorialLeadEndEvent();
}
