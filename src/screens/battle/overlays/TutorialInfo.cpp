/*
 * Walks through the lines of a training step with one index, which Init rewinds and
 * GetTutorialDescription advances.
 */
#include "screens/battle/overlays/TutorialInfo.h"

#include <algorithm>

#include "engine/scene/Fields.h"

void TutorialInfo::Describe(engine::Fields& fields) {
    fields.Add("m_ePahse", m_ePahse);
    fields.Add("m_obj", m_obj);
    fields.Add("m_TutorialDescription", m_TutorialDescription);
    fields.Add("m_PlayerTalkIndex", m_PlayerTalkIndex);
}

void TutorialInfo::Init() {
    SetActive(false, nullptr);
    m_nDescriptionIndex = 0;
}

void TutorialInfo::SetActive(bool bActive, const engine::Node* objTarget) {
    if (!m_obj) return;
    m_obj->SetActive(bActive);
    // Without a target the guide stays where it is.
    if (objTarget) m_obj->SetPosition(objTarget->Position());
}

std::string TutorialInfo::GetTutorialDescription() {
    return m_nDescriptionIndex < std::ssize(m_TutorialDescription) ? m_TutorialDescription[m_nDescriptionIndex++] : "";
}

// Indices count from 0, so {1} gives the hero the second line. Ask before taking the line, since
// taking it moves the index on.
bool TutorialInfo::IsPlayerTalk() const { return std::ranges::count(m_PlayerTalkIndex, m_nDescriptionIndex) > 0; }
