/*
 * Declares the panel that links the animator, the timeline and the event markers. The manager
 * calls Init once the fields are bound, hands over an animation with SetAnimation and reports the
 * animator's progress through OnUpdate. The private callbacks are reached from buttons, the time
 * bar and the markers. Most of them do little or nothing while no animation is set.
 */
#pragma once

#include "tools/character/windows/CharacterToolUIEvent.h"
#include "tools/character/windows/CharacterToolUIManager.h"
#include "tools/character/windows/CharacterToolUITimeLineControl.h"

namespace CorvaneTool {

/// Plays, pauses and seeks the current animation, and keeps the markers of its events.
class CharacterToolUIAnimationControl : public UIBase {
public:
    // ACS_END is kept apart from ACS_PAUSE, though both pause the animator, because OnPlay must
    // stop a finished animation before playing it. ACS_NONE is set when there is no animation.
    enum AnimationControlState { ACS_NONE, ACS_PLAY, ACS_STOP, ACS_PAUSE, ACS_END };

    void Describe(engine::Fields& fields) override;
    void Init(CharacterToolUIManager& ui);
    /// It may be none.
    void SetAnimation(const std::shared_ptr<AniInfo>& aniInfo);
    const std::shared_ptr<AniInfo>& GetCurAniInfo() const { return m_curPlayAniInfo; }
    void OnPlay();
    void OnUpdate(const engine::AnimatorStateInfo& state);
    /// Makes the markers afresh, with none selected.
    void RefreshEvent();

private:
    void SetState(AnimationControlState state);
    void OnStop();
    void OnPause();
    void OnEnd();
    void OnMove(float fNorValue);

    void PlaceMarker(CharacterToolUIEvent& marker);
    void OnSelectEvent(CharacterToolUIEvent* marker);
    void OnEventLeftSelect() { StepSelection(-1); }
    void OnEventRightSelect() { StepSelection(1); }
    // The step is -1 or 1; the order is by event time, and it wraps at both ends.
    void StepSelection(int step);
    void EventMove(float fMoveValue);
    void EventDelete(CharacterToolUIEvent* marker);
    // The new event gets the time at which the bar stands now.
    void OnAddEvent() { m_UIManager->OpenAddEventWindow(m_AnimationTimeEventControl->GetCurNorValue()); }
    void OnEditEvent();

    engine::Handle<CharacterToolUIManager> m_UIManager;
    engine::Handle<engine::Node> m_btnPlay, m_btnPause, m_objEvents, m_objSelectEvent;
    engine::Handle<CharacterToolUITimeLineControl> m_AnimationTimeEventControl;
    // m_uiSelectEvent is null while nothing is selected. m_EventTemplate is only copied, never
    // listed as a marker.
    engine::Handle<CharacterToolUIEvent> m_EventTemplate, m_uiSelectEvent;
    /// One for each event of the current animation.
    std::vector<engine::Handle<CharacterToolUIEvent>> m_listEvent;
    engine::Handle<engine::Label> m_labelSelectEventName;
    // Null when no animation is chosen, so methods check it before use.
    std::shared_ptr<AniInfo> m_curPlayAniInfo;
    AnimationControlState m_eAnimationState = ACS_NONE;
};

}  // namespace CorvaneTool
