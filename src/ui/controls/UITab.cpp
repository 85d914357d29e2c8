/*
 * Tabs in three layers, each adding its own look in SetSelect after calling the layer below.
 * Captions and grade sprites are placed from remembered rest positions rather than from where they
 * stand, so choosing a tab twice moves nothing further.
 */
#include "ui/controls/UITab.h"

QUORVI_COMPONENT(UITab);
QUORVI_COMPONENT(UITabEx);
QUORVI_COMPONENT(UITabEquipCompose);

void UITab::Describe(engine::Fields& fields) {
    fields.Add("m_btnTab", m_btnTab);
    fields.Add("m_strSelectSpriteName", m_strSelectSpriteName);
    fields.Add("m_StrNonSelectSpriteName", m_StrNonSelectSpriteName);
}

void UITab::OnFieldsSet() {
    if (!m_btnTab) m_btnTab = GetNode().Get<engine::Button>();
}

void UITab::SetSelect(bool bSelect) {
    if (m_btnTab) m_btnTab->SetNormalSprite(bSelect ? m_strSelectSpriteName : m_StrNonSelectSpriteName);
}

void UITabEx::Describe(engine::Fields& fields) {
    UITab::Describe(fields);
    fields.Add("m_labelTabName", m_labelTabName);
}

void UITabEx::OnFieldsSet() {
    UITab::OnFieldsSet();
    if (m_labelTabName) m_vLabelPos = m_labelTabName->GetNode().LocalPosition();
}

void UITabEx::SetSelect(bool bSelect) {
    UITab::SetSelect(bSelect);
    if (!m_labelTabName) return;
    m_labelTabName->GetNode().SetLocalPosition(m_vLabelPos - engine::Vec3(0, bSelect ? 0 : 4, 0));
    m_labelTabName->SetAlpha(bSelect ? 1 : 0.5f);
}

void UITabEquipCompose::Describe(engine::Fields& fields) {
    UITabEx::Describe(fields);
    fields.Add("m_spriteGrade", m_spriteGrade);
}

void UITabEquipCompose::SetSelect(bool bSelect) {
    UITabEx::SetSelect(bSelect);
    // Positions and size are taken once, on the first call, before the loop below has moved or
    // shrunk anything; taken later they would drift. One size, the first sprite's, serves the
    // whole row.
    if (m_vGradePos.empty() && !m_spriteGrade.empty()) {
        m_vGradeScale = m_spriteGrade.front()->GetSize();
        for (const auto& sprite : m_spriteGrade) m_vGradePos.push_back(sprite->GetNode().LocalPosition());
    }
    for (size_t i = 0; i < m_spriteGrade.size(); ++i) {
        engine::Sprite& sprite = *m_spriteGrade[i];
        // A 32 by 32 sprite becomes 28 by 28 when not chosen.
        sprite.SetSize(engine::Size(m_vGradeScale * (bSelect ? 1 : 0.875f)));
        sprite.SetAlpha(bSelect ? 1 : 0.7f);
        sprite.GetNode().SetLocalPosition(m_vGradePos[i] - engine::Vec3(0, bSelect ? 0 : 2, 0));
    }
}
