/*
 * Passes what the editor supplies down to the character editor's windows: rows, animations and
 * animator states go to the window that shows them. Init hands the hub to five windows and then
 * sets which of them start open. Windows that depend on the current animation get it from the
 * animation control, which holds it for the whole hub. The windows are reached through handles
 * that are used without a test, so they have to be set before Init runs.
 */
#include "tools/character/windows/CharacterToolUIManager.h"

#include "engine/scene/Fields.h"
#include "tools/character/windows/CharacterToolUIAddEvent.h"
#include "tools/character/windows/CharacterToolUIAnimationControl.h"
#include "tools/character/windows/CharacterToolUIAnimationList.h"
#include "tools/character/windows/CharacterToolUICharacterList.h"
#include "tools/character/windows/CharacterToolUIEditEvent.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolUIManager);

void CharacterToolUIManager::Describe(engine::Fields& fields) {
    fields.Add("m_CharacterList", m_CharacterList);
    fields.Add("m_AnimationList", m_AnimationList);
    fields.Add("m_AnimationContorl", m_AnimationContorl);
    fields.Add("m_AddEventWindow", m_AddEventWindow);
    fields.Add("m_EditEventWindow", m_EditEventWindow);
    fields.Add("m_MessageBox", m_MessageBox);
    fields.Operation("CharacterInfoSave", &CharacterToolUIManager::CharacterInfoSave);
}

// Each window receives the hub before InitWindow opens or closes it, so a window can already reach
// the hub when it opens. The message box takes no hub and is left as it is.
void CharacterToolUIManager::Init() {
    m_CharacterList->Init(*this);
    m_AnimationList->Init(*this);
    m_AnimationContorl->Init(*this);
    m_AddEventWindow->Init(*this);
    m_EditEventWindow->Init(*this);
    InitWindow();
}

void CharacterToolUIManager::InitWindow() {
    m_CharacterList->OpenWindow();
    m_AnimationList->OpenWindow();
    m_AnimationContorl->OpenWindow();
    m_AddEventWindow->CloseWindow();
    m_EditEventWindow->CloseWindow();
}

// The null animation makes the control drop the previous character's animation, which the
// add-event window would otherwise still be given.
void CharacterToolUIManager::InitCharacterInfo() {
    InitWindow();
    m_AnimationContorl->SetAnimation(nullptr);
}

void CharacterToolUIManager::SetCharacterList(const std::vector<stFileItem>& rows) {
    m_CharacterList->SetCharacterList(rows);
}

void CharacterToolUIManager::SetAnimationList(const std::vector<std::shared_ptr<AniInfo>>& list) {
    m_AnimationList->SetAnimationList(list);
}

// The control must have the animation before OnPlay, which takes no argument and so plays what was
// set last.
void CharacterToolUIManager::PlayAnimation(const std::shared_ptr<AniInfo>& aniInfo) {
    m_AnimationContorl->SetAnimation(aniInfo);
    m_AnimationContorl->OnPlay();
}

void CharacterToolUIManager::UpdateAnimation(const engine::AnimatorStateInfo& state) {
    m_AnimationContorl->OnUpdate(state);
}

// The control redraws its own events first; then listeners outside the windows are told through
// OnRefreshCurAnimationEvent.
void CharacterToolUIManager::RefreshAnimationEvent() {
    m_AnimationContorl->RefreshEvent();
    RefreshCurAnimationEvent();
}

// The time comes from the caller but the animation from the control, so the new event belongs to
// the animation shown there.
void CharacterToolUIManager::OpenAddEventWindow(float fTimeScale) {
    m_AddEventWindow->OpenWindow();
    m_AddEventWindow->SetCurAnimationInfo(m_AnimationContorl->GetCurAniInfo(), fTimeScale);
}

void CharacterToolUIManager::OpenEditEventWindow(const std::shared_ptr<AniEventInfo>& eventInfo) {
    m_EditEventWindow->OpenWindow();
    m_EditEventWindow->SetData(eventInfo);
}

}  // namespace CorvaneTool
