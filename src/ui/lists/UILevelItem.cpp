/*
 * Puts a stage's label on a list row and keeps a plain pointer to the stage for GetData.
 */
#include "ui/lists/UILevelItem.h"

QUORVI_COMPONENT(UILevelItem);

void UILevelItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_label", m_label);
}

void UILevelItem::SetInfo(const rtDataPKDungeonStage* pkStage, std::string_view strLabel) {
    m_StageData = pkStage;
    RUITools::SetLabelText(m_label, strLabel);
}
