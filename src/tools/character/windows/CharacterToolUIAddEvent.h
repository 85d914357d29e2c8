#pragma once

#include "tools/character/windows/CharacterToolUIEventViewer.h"
#include "tools/character/windows/CharacterToolUIListBase.h"
#include "ui/controls/NUIToggle.h"

namespace CorvaneTool {

/// Asks for the kind and the lane of a new event, then for its fields, and saves on OK.
class CharacterToolUIAddEvent : public CharacterToolUIListBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init(CharacterToolUIManager& ui) override;
    void OpenWindow() override;
    void SetCurAnimationInfo(const std::shared_ptr<AniInfo>& aniInfo, float fTimeScale);
    UIListItemBase* SelectItemByIndex(int nIndex) override;

private:
    void ChangeToggle(int nLayerNumber);
    void OnClickNext();
    void OnClickOK();

    std::shared_ptr<AniInfo> m_curAniInfo;
    engine::Handle<engine::Node> m_SelectEventWindow;
    engine::Handle<engine::Label> m_labelEventDescription;
    std::vector<engine::Handle<NUIToggle>> m_btnToggles;
    engine::Handle<CharacterToolUIEventViewer> m_EventViewer;
    int m_nLayerNumber = 0;
    float m_fTimeScale = 0;
};

}  // namespace CorvaneTool
