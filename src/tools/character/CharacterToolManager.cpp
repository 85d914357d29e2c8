/*
 * Joins the editor's window, camera and character. The first frame links the window's events to
 * the methods here and lists the unit templates found on disk. Opening a name replaces the
 * character and its model info, then refreshes the window and turns the camera to the new unit.
 * The model info is one shared record: the unit plays from it and saving writes it out, so both
 * see the same edits.
 */
#include "tools/character/CharacterToolManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "foundation/resources/ResourceManager.h"
#include "tools/character/CharacterToolInfoLoadSave.h"
#include "tools/framework/ToolDefine.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolManager);

void CharacterToolManager::Describe(engine::Fields& fields) {
    fields.Add("m_ToolUIManager", m_ToolUIManager);
    fields.Add("m_ToolCameraManager", m_ToolCameraManager);
    fields.Add("m_UnitParent", m_UnitParent);
}

void CharacterToolManager::OnFirstFrame() {
    // Clips then play at their true pace, whatever scale the clock had before.
    engine::TheWorld().GetClock().SetTimeScale(1);
    m_ToolUIManager->Init();
    LinkUIEvent();
    const auto& units = ResourceManager::Instance()->m_UnitTemplateResource;
    FileTool files;
    files.StartAddFileList(units.GetResourcePathName(), units.GetResourceExtensionName(), ToolDefine::ContentFolder());
    m_ToolUIManager->SetCharacterList(files.GetList());
}

void CharacterToolManager::OnFrame() {
    // The animator can be null even with a character open, since the unit has none before its
    // first frame.
    if (const engine::Animator* animator = m_CharacterToolUnit ? m_CharacterToolUnit->GetAnimator() : nullptr)
        m_ToolUIManager->UpdateAnimation(animator->CurrentState());
}

void CharacterToolManager::LinkUIEvent() {
    CharacterToolUIManager& ui = *m_ToolUIManager;
    ui.OnOpenCharacter.Add({this, &CharacterToolManager::OpenCharacter});
    ui.OnAnimationPlayControl.Add({this, &CharacterToolManager::PlayAnimation});
    ui.OnAnimationStopControl.Add({this, &CharacterToolManager::StopAnimation});
    ui.OnAnimationPauseControl.Add({this, &CharacterToolManager::PauseAnimation});
    ui.OnAnimationMoveControl.Add({this, &CharacterToolManager::MoveAnimation});
    ui.OnRefreshCurAnimationEvent.Add({this, &CharacterToolManager::RefreshCurAnimationEvent});
    ui.OnCharacterInfoSave.Add({this, &CharacterToolManager::CharacterInfoSave});
}

void CharacterToolManager::OpenCharacter(const std::string& strLoadCharacterName) {
    // Goes first because the window's animation list is read from the record it makes. When
    // loading fails that record is empty, and so is the list.
    LoadCharacter(strLoadCharacterName);
    m_ToolUIManager->InitCharacterInfo();
    m_ToolUIManager->SetAnimationList(m_ClientCharacterForTool->m_listAniInfo);
    if (m_CharacterToolUnit) m_ToolCameraManager->EnableFollowTarget(*m_CharacterToolUnit);
}

void CharacterToolManager::LoadCharacter(const std::string& strModelName) {
    // The old character goes before the new one is looked up. With no template for the name,
    // nothing replaces it, and the checks of m_CharacterToolUnit elsewhere rely on the handle
    // being empty once its node is destroyed.
    if (m_CharacterToolUnit) m_CharacterToolUnit->GetNode().DestroyNow();
    // A new record for each character, never the old one refilled, so nothing of the last
    // character's info is carried over.
    m_ClientCharacterForTool = std::make_shared<CharacterModelInfo>();
    const engine::Node* source = ResourceManager::Instance()->GetUnitTemplate(strModelName);
    if (!source) return;
    try {
        // Armour sets lie among the characters, and have nothing to animate.
        if (source->Get<engine::Animator>())
            *m_ClientCharacterForTool = CharacterToolInfoLoadSave::LoadInfo(strModelName);
    } catch (const std::runtime_error& error) {
        m_ToolUIManager->OpenMessageBox(error.what());
    }
    engine::Node& character = engine::Instantiate(*source, m_UnitParent);
    character.SetPosition({});
    character.SetRotation(engine::kNoRotation);
    m_CharacterToolUnit = &character.Add<CharacterToolUnit>();
    // Must be done before the unit's first frame, which reads the model's name from this info.
    m_CharacterToolUnit->SetInfo(m_ClientCharacterForTool);
}

void CharacterToolManager::CharacterInfoSave() {
    // A record without a name was not read from a source.
    if (!m_ClientCharacterForTool || m_ClientCharacterForTool->m_strModelName.empty()) return;
    try {
        CharacterToolInfoLoadSave::SaveInfo(*m_ClientCharacterForTool);
    } catch (const std::runtime_error& error) {
        m_ToolUIManager->OpenMessageBox(error.what());
    }
}

void CharacterToolManager::PlayAnimation(const std::string& strAnimationName) {
    if (m_CharacterToolUnit) m_CharacterToolUnit->PlayAnimation(strAnimationName, 1);
}

void CharacterToolManager::MoveAnimation(const std::string& strAnimationName, float fNormalizedTime) {
    // Holds the clip at a share of its length: 0.5 freezes it halfway. Stopping comes through here
    // too, with 0.
    if (m_CharacterToolUnit) m_CharacterToolUnit->StopAnimation(strAnimationName, fNormalizedTime);
}

void CharacterToolManager::PauseAnimation() {
    if (m_CharacterToolUnit) m_CharacterToolUnit->PauseAnimation();
}

void CharacterToolManager::RefreshCurAnimationEvent() {
    if (m_CharacterToolUnit) m_CharacterToolUnit->RefreshCurAnimationEvent();
}

}  // namespace CorvaneTool
