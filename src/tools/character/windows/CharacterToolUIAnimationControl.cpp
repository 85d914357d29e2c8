/*
 * Drives playback of one animation and edits the events on its timeline. Button and time bar
 * callbacks pass through the manager to the animator, and SetState records the outcome and swaps
 * the play and pause buttons. OnUpdate brings the animator's state back to the time bar and
 * detects the end. Each marker shares its event record with the animation, so dragging a marker
 * changes the animation's own data. RefreshEvent rebuilds the markers from that data.
 */
#include "tools/character/windows/CharacterToolUIAnimationControl.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolUIAnimationControl);

void CharacterToolUIAnimationControl::Describe(engine::Fields& fields) {
    fields.Add("m_btnPlay", m_btnPlay);
    fields.Add("m_btnPause", m_btnPause);
    fields.Add("m_AnimationTimeEventControl", m_AnimationTimeEventControl);
    fields.Add("m_objEvents", m_objEvents);
    fields.Add("m_EventTemplate", m_EventTemplate);
    fields.Add("m_objSelectEvent", m_objSelectEvent);
    fields.Add("m_labelSelectEventName", m_labelSelectEventName);
    fields.Operation("OnPlay", &CharacterToolUIAnimationControl::OnPlay);
    fields.Operation("OnStop", &CharacterToolUIAnimationControl::OnStop);
    fields.Operation("OnPause", &CharacterToolUIAnimationControl::OnPause);
    fields.Operation("OnEventLeftSelect", &CharacterToolUIAnimationControl::OnEventLeftSelect);
    fields.Operation("OnEventRightSelect", &CharacterToolUIAnimationControl::OnEventRightSelect);
    fields.Operation("OnAddEvent", &CharacterToolUIAnimationControl::OnAddEvent);
    fields.Operation("OnEditEvent", &CharacterToolUIAnimationControl::OnEditEvent);
}

void CharacterToolUIAnimationControl::Init(CharacterToolUIManager& ui) {
    m_UIManager = &ui;
    m_AnimationTimeEventControl->OnTimeEventBarMove = {this, &CharacterToolUIAnimationControl::OnMove};
    m_AnimationTimeEventControl->SetTimeBar(0);
    // Starts from a known state: ACS_NONE, no markers and the selection panel hidden.
    SetAnimation(nullptr);
}

void CharacterToolUIAnimationControl::SetAnimation(const std::shared_ptr<AniInfo>& aniInfo) {
    m_curPlayAniInfo = aniInfo;
    // Only a missing animation resets the state. With a new one the state stays as it was until a
    // playback method changes it.
    if (!aniInfo) SetState(ACS_NONE);
    RefreshEvent();
}

void CharacterToolUIAnimationControl::SetState(AnimationControlState state) {
    m_eAnimationState = state;
    // Just one of the two buttons is visible at a time: pause while playing, play in every other
    // state.
    m_btnPlay->SetActive(state != ACS_PLAY);
    m_btnPause->SetActive(state == ACS_PLAY);
}

void CharacterToolUIAnimationControl::OnPlay() {
    if (!m_curPlayAniInfo) return;
    // A finished animation goes through StopControl before it plays again. From a pause
    // PlayControl is called alone.
    if (m_eAnimationState == ACS_END) OnStop();
    m_UIManager->PlayControl(m_curPlayAniInfo->m_strAniName);
    SetState(ACS_PLAY);
}

void CharacterToolUIAnimationControl::OnStop() {
    if (m_curPlayAniInfo) m_UIManager->StopControl(m_curPlayAniInfo->m_strAniName);
    SetState(ACS_STOP);
}

void CharacterToolUIAnimationControl::OnPause() {
    m_UIManager->PauseControl();
    SetState(ACS_PAUSE);
}

void CharacterToolUIAnimationControl::OnEnd() {
    m_UIManager->PauseControl();
    SetState(ACS_END);
}

void CharacterToolUIAnimationControl::OnMove(float fNorValue) {
    if (m_curPlayAniInfo) m_UIManager->MoveControl(m_curPlayAniInfo->m_strAniName, fNorValue);
    // Seeking leaves the control paused, so the play button shows even if the animation was
    // running.
    SetState(ACS_PAUSE);
}

void CharacterToolUIAnimationControl::OnUpdate(const engine::AnimatorStateInfo& state) {
    if (!m_curPlayAniInfo) return;
    // While the animator is in a state other than this animation's, the bar is put at 1 and the
    // end check below is skipped, so OnEnd does not run.
    if (state.hash != m_curPlayAniInfo->m_AniState) return m_AnimationTimeEventControl->SetTimeBar(1);
    m_AnimationTimeEventControl->SetAnimationData(state);
    // A false result means the end was reached; OnEnd then pauses and sets ACS_END, which OnPlay
    // looks for.
    if (!m_AnimationTimeEventControl->OnUpdate(state)) OnEnd();
}

void CharacterToolUIAnimationControl::RefreshEvent() {
    // Must come first: it calls SetSelect on every listed marker, so they have to exist still.
    OnSelectEvent(nullptr);
    // The exchange empties the member list before the nodes are destroyed, so it never holds
    // markers that are being torn down.
    for (CharacterToolUIEvent* marker : std::exchange(m_listEvent, {})) marker->GetNode().DestroyNow();
    if (!m_curPlayAniInfo) return;
    for (const auto& event : m_curPlayAniInfo->m_listAniEvent) {
        CharacterToolUIEvent& marker = engine::Instantiate(*m_EventTemplate, m_objEvents);
        // The pointer is shared, not the contents copied, so marker and animation work on the same
        // record.
        marker.m_EventInfo = event;
        marker.OnEventSelect = {this, &CharacterToolUIAnimationControl::OnSelectEvent};
        marker.OnEventMove = {this, &CharacterToolUIAnimationControl::EventMove};
        marker.OnEventDelete = {this, &CharacterToolUIAnimationControl::EventDelete};
        // Switched on only after the record and the listeners are in place.
        marker.GetNode().SetActive(true);
        PlaceMarker(marker);
        m_listEvent.emplace_back(&marker);
    }
}

void CharacterToolUIAnimationControl::PlaceMarker(CharacterToolUIEvent& marker) {
    constexpr int kLaneHeight = 12;
    const AniEventInfo& event = *marker.m_EventInfo;
    // Lanes go downwards, and the marker sits in the middle of its lane: lane 0 gives y = -6, lane
    // 2 gives -24 - 6 = -30.
    marker.GetNode().SetLocalPosition({m_AnimationTimeEventControl->CalPositionX(event.m_fEventTimeScale),
                                       -kLaneHeight * event.m_nLayerForTool - kLaneHeight / 2, 0});
}

// A null marker clears the selection: no listed marker matches it, and the panel is hidden.
void CharacterToolUIAnimationControl::OnSelectEvent(CharacterToolUIEvent* marker) {
    for (CharacterToolUIEvent* each : m_listEvent) each->SetSelect(each == marker);
    m_uiSelectEvent = marker;
    m_objSelectEvent->SetActive(marker != nullptr);
    if (marker) m_labelSelectEventName->SetText(marker->m_EventInfo->m_strEventName);
}

void CharacterToolUIAnimationControl::StepSelection(int step) {
    if (m_listEvent.empty()) return;
    // Sorted on each step because a drag may have changed the times. The sort is stable, so
    // markers with equal times keep their order and stepping still reaches each of them.
    std::ranges::stable_sort(m_listEvent, {},
                             [](CharacterToolUIEvent* marker) { return marker->m_EventInfo->m_fEventTimeScale; });
    // With nothing selected, a step right begins at the earliest event and a step left at the
    // latest.
    if (!m_uiSelectEvent) return OnSelectEvent(step > 0 ? m_listEvent.front() : m_listEvent.back());
    const auto count = std::ssize(m_listEvent);
    const auto index = std::find(m_listEvent.begin(), m_listEvent.end(), m_uiSelectEvent.Get()) - m_listEvent.begin();
    // Adding count keeps the left side of % from going negative, so the selection wraps. With 3
    // markers, a step of -1 from index 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from index 2
    // gives 6 % 3 = 0.
    OnSelectEvent(m_listEvent[(index + step + count) % count]);
}

// The listener passes only a distance, so it is the selected marker that moves.
void CharacterToolUIAnimationControl::EventMove(float fMoveValue) {
    if (!m_uiSelectEvent) return;
    const float x = m_uiSelectEvent->GetNode().LocalPosition().x + fMoveValue;
    m_uiSelectEvent->m_EventInfo->m_fEventTimeScale = m_AnimationTimeEventControl->CalTimeScale(x);
    // Placed again from the stored time rather than from x, so the marker shows what the record
    // really holds.
    PlaceMarker(*m_uiSelectEvent);
}

void CharacterToolUIAnimationControl::EventDelete(CharacterToolUIEvent* marker) {
    const auto shown = [marker](const engine::Handle<CharacterToolUIEvent>& each) { return each.Get() == marker; };
    // Ignores a marker that is not in the current list.
    if (!m_curPlayAniInfo || std::ranges::none_of(m_listEvent, shown)) return;
    auto& events = m_curPlayAniInfo->m_listAniEvent;
    // Compares pointers, so it removes this very record and not another with the same contents.
    if (const auto found = std::ranges::find(events, marker->m_EventInfo); found != events.end()) events.erase(found);
    // The other markers stay where they are, and so does the selection.
    m_UIManager->RefreshCurAnimationEvent();
    marker->GetNode().SetActive(false);
}

void CharacterToolUIAnimationControl::OnEditEvent() {
    if (m_uiSelectEvent) m_UIManager->OpenEditEventWindow(m_uiSelectEvent->m_EventInfo);
}

}  // namespace CorvaneTool
