/*
 * Links the character editor's windows with the code that drives them, in both directions. Going
 * down, the Set, Play, Update and Open...Window methods forward to a window. Going up, a window
 * calls a request method, which only raises the matching public event, so the windows need not
 * know who carries it out. The hub itself keeps no animation or character, just handles to the
 * windows.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "foundation/CorvaneEventListener.h"
#include "presentation/animation/AniInfo.h"
#include "tools/framework/FileTool.h"
#include "tools/framework/ToolUIMessage.h"

namespace CorvaneTool {

// Declarations are enough for these five, since the inline methods below don't touch them.
// ToolUIMessage is included in full because OpenMessageBox calls it here.
class CharacterToolUIAddEvent;
class CharacterToolUIAnimationControl;
class CharacterToolUIAnimationList;
class CharacterToolUICharacterList;
class CharacterToolUIEditEvent;

/// The hub of the character editor's windows, which raise its events to ask for actions.
class CharacterToolUIManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Call it once the window handles are set, and before any other method that forwards to a
    // window.
    void Init();
    /// Resets the windows for another character.
    void InitCharacterInfo();
    void SetCharacterList(const std::vector<stFileItem>& rows);
    void SetAnimationList(const std::vector<std::shared_ptr<AniInfo>>& list);
    void PlayAnimation(const std::shared_ptr<AniInfo>& aniInfo);
    void UpdateAnimation(const engine::AnimatorStateInfo& state);
    /// After the current animation's list of events changed.
    void RefreshAnimationEvent();
    /// The windows' requests, each raised as the event of the same meaning.
    void OpenCharacter(const std::string& strName) { OnOpenCharacter(strName); }
    void PlayControl(const std::string& strAniName) { OnAnimationPlayControl(strAniName); }
    void StopControl(const std::string& strAniName) { OnAnimationStopControl(strAniName); }
    // Carries no animation name, unlike play, stop and move, so the listener has to know which
    // animation is running.
    void PauseControl() { OnAnimationPauseControl(); }
    void MoveControl(const std::string& strAniName, float fNormalizedTime) {
        OnAnimationMoveControl(strAniName, fNormalizedTime);
    }
    // Reached from a window directly, or at the end of RefreshAnimationEvent. A listener that
    // called RefreshAnimationEvent in turn would loop without end.
    void RefreshCurAnimationEvent() { OnRefreshCurAnimationEvent(); }
    // Also registered as an operation in Describe, so its name there must stay in step with this
    // one.
    void CharacterInfoSave() { OnCharacterInfoSave(); }
    void OpenAddEventWindow(float fTimeScale);
    void OpenEditEventWindow(const std::shared_ptr<AniEventInfo>& eventInfo);
    void OpenMessageBox(const std::string& text) { m_MessageBox->ShowMessageBox(text); }

    CorvaneEventListenerStringParam OnOpenCharacter, OnAnimationPlayControl, OnAnimationStopControl;
    CorvaneEventListenerStringFloatParam OnAnimationMoveControl;
    CorvaneEventListener OnAnimationPauseControl, OnRefreshCurAnimationEvent, OnCharacterInfoSave;

private:
    // The starting layout: both lists and the animation control open, both event windows closed.
    // Init and InitCharacterInfo share it.
    void InitWindow();

    engine::Handle<CharacterToolUICharacterList> m_CharacterList;
    engine::Handle<CharacterToolUIAnimationList> m_AnimationList;
    engine::Handle<CharacterToolUIAnimationControl> m_AnimationContorl;
    engine::Handle<CharacterToolUIAddEvent> m_AddEventWindow;
    engine::Handle<CharacterToolUIEditEvent> m_EditEventWindow;
    engine::Handle<ToolUIMessage> m_MessageBox;
};

}  // namespace CorvaneTool
