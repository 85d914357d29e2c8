#pragma once

#include "tools/character/CharacterToolCameraManager.h"
#include "tools/character/windows/CharacterToolUIManager.h"

namespace CorvaneTool {

/// Runs the character editor: holds the character on show and its model info, and does what the screen asks for.
class CharacterToolManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OpenCharacter(const std::string& strLoadCharacterName);
    void CharacterInfoSave();

    /// None until a character is open.
    engine::Handle<CharacterToolUnit> m_CharacterToolUnit;
    std::shared_ptr<CharacterModelInfo> m_ClientCharacterForTool;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void LinkUIEvent();
    void LoadCharacter(const std::string& strModelName);
    void PlayAnimation(const std::string& strAnimationName);
    void StopAnimation(const std::string& strAnimationName) { MoveAnimation(strAnimationName, 0); }
    void MoveAnimation(const std::string& strAnimationName, float fNormalizedTime);
    void PauseAnimation();
    void RefreshCurAnimationEvent();

    engine::Handle<CharacterToolUIManager> m_ToolUIManager;
    engine::Handle<CharacterToolCameraManager> m_ToolCameraManager;
    engine::Handle<engine::Node> m_UnitParent;
};

}  // namespace CorvaneTool
