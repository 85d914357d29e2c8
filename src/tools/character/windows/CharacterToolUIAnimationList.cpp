/*
 * Lists a character's animations and plays the one that is chosen. SetAnimationList makes a row
 * for each record, and the row shares that record, so a blend time typed into it changes the
 * animation directly. Folding the window hides the rows, and OnFrame brings them back once the
 * fold has finished opening.
 */
#include "tools/character/windows/CharacterToolUIAnimationList.h"

#include "engine/scene/Fields.h"
#include "foundation/helpers/Extentions.h"
#include "ui/RUITools.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolUIAnimationListItem);

void CharacterToolUIAnimationListItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_inputBlend", m_inputBlend);
    fields.Add("m_objLoop", m_objLoop);
    fields.Operation("OnChangeBlendTime", &CharacterToolUIAnimationListItem::OnChangeBlendTime);
}

void CharacterToolUIAnimationListItem::SetAnimationInfo(const std::shared_ptr<AniInfo>& aniInfo) {
    m_objLoop->SetActive(aniInfo->m_bLoop);
    RUITools::SetInputValue(m_inputBlend, aniInfo->m_fBlendTime);
    // Last, so that showing the time does not count as typing it.
    m_AniInfo = aniInfo;
}

void CharacterToolUIAnimationListItem::OnChangeBlendTime() {
    if (!m_AniInfo) return;
    m_AniInfo->m_fBlendTime = Extentions::ToFloat(m_inputBlend->GetValue());
    // The flag follows the time: 0.2 turns blending on, while 0 or a negative value turns it off.
    m_AniInfo->m_bBlend = m_AniInfo->m_fBlendTime > 0;
}

QUORVI_COMPONENT(CharacterToolUIAnimationList);

void CharacterToolUIAnimationList::Describe(engine::Fields& fields) {
    ToolUIListBase::Describe(fields);
    m_fold.Describe(fields);
    fields.Operation("OnClickFoldingWindow", &CharacterToolUIAnimationList::OnClickFoldingWindow);
}

void CharacterToolUIAnimationList::Init(CharacterToolUIManager& ui) {
    CharacterToolUIListBase::Init(ui);
    m_fold.Init();
}

void CharacterToolUIAnimationList::SetAnimationList(const std::vector<std::shared_ptr<AniInfo>>& list) {
    ClearRows();
    for (const auto& info : list)
        if (auto* row = dynamic_cast<CharacterToolUIAnimationListItem*>(AddRow(info->m_strAniName)))
            row->SetAnimationInfo(info);
    InitScrollView();
    // A new list opens the window, even if it was folded before.
    FoldingWindow(false);
}

UIListItemBase* CharacterToolUIAnimationList::SelectItemByIndex(int nIndex) {
    // The cast gives null both for no row and for a row of another type; in either case nothing
    // plays and null is returned.
    auto* row = dynamic_cast<CharacterToolUIAnimationListItem*>(ToolUIListBase::SelectItemByIndex(nIndex));
    if (row) m_UIManager->PlayAnimation(row->GetAniInfo());
    return row;
}

void CharacterToolUIAnimationList::FoldingWindow(bool bFolding) {
    m_fold.Start(bFolding);
    // Rows are hidden as soon as folding starts. When unfolding they wait for OnFrame, so they
    // don't appear in a window that is still partly closed.
    if (bFolding) ShowListBox(false);
}

void CharacterToolUIAnimationList::OnFrame() {
    if (m_fold.Update()) ShowListBox(true);
}

}  // namespace CorvaneTool
