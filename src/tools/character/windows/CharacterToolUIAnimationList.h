/*
 * Declares the animation list and its row type. Rows and list share the animation records with
 * their owner, so an edit in a row needs no copying back.
 */
#pragma once

#include "tools/character/windows/CharacterToolUIListBase.h"
#include "tools/framework/WindowFold.h"

namespace CorvaneTool {

/// The row of one animation, with its blend time to edit.
class CharacterToolUIAnimationListItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetAnimationInfo(const std::shared_ptr<AniInfo>& aniInfo);
    const std::shared_ptr<AniInfo>& GetAniInfo() const { return m_AniInfo; }

private:
    // Writes the typed time into the record, and does nothing until the row has one.
    void OnChangeBlendTime();

    engine::Handle<engine::TextInput> m_inputBlend;
    engine::Handle<engine::Node> m_objLoop;
    // Null until SetAnimationInfo has filled the row.
    std::shared_ptr<AniInfo> m_AniInfo;
};

/// The character's animations; choosing one plays it.
class CharacterToolUIAnimationList : public CharacterToolUIListBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init(CharacterToolUIManager& ui) override;
    void SetAnimationList(const std::vector<std::shared_ptr<AniInfo>>& list);
    UIListItemBase* SelectItemByIndex(int nIndex) override;

private:
    void OnFrame() override;
    void FoldingWindow(bool bFolding);
    // Reverses the fold's current direction, so each click undoes the one before.
    void OnClickFoldingWindow() { FoldingWindow(!m_fold.IsFolding()); }

    WindowFold m_fold{90};
};

}  // namespace CorvaneTool
