/*
 * Runs a two-step window that adds an event to an animation. The first step picks a kind from the
 * catalogue rows and a lane from the toggles. OnClickNext then builds a record of that kind and
 * gives it to the event viewer, and OnClickOK appends the viewer's record to the animation and
 * saves. SetCurAnimationInfo supplies the animation and the time, so it must come before Next is
 * pressed.
 */
#include "tools/character/windows/CharacterToolUIAddEvent.h"

#include "engine/scene/Fields.h"

namespace CorvaneTool {

namespace {

struct AniEventsInfo {
    std::string_view strEventName, strEventDescript;
};

// The order here is the order of the rows: Init adds one row per entry, and SelectItemByIndex uses
// the row's index to find the description in this table.
constexpr AniEventsInfo kCatalogue[] = {{AniEventName::kAttackHit, "공격이 적중하거나 발사체가 나갑니다."},
                                        {AniEventName::kShowEffect, "본에 이펙트를 표시합니다."},
                                        {AniEventName::kHideEffect, "이펙트를 끕니다."},
                                        {AniEventName::kRuneEffect, "스킬의 룬 이펙트를 표시합니다."},
                                        {AniEventName::kAttackTrail, "검의 궤적을 표시합니다."},
                                        {AniEventName::kCameraShake, "카메라를 흔듭니다."},
                                        {AniEventName::kSoundPlay, "사운드를 재생합니다."},
                                        {AniEventName::kSoundStop, "사운드를 멈춥니다."},
                                        {AniEventName::kDashStart, "돌진을 시작합니다."},
                                        {AniEventName::kAttackHitStart, "공격 판정 구간의 시작입니다."},
                                        {AniEventName::kAttackHitEnd, "공격 판정 구간의 끝입니다."},
                                        {AniEventName::kStartHide, "숨는 구간의 시작입니다."},
                                        {AniEventName::kEndHide, "숨는 구간의 끝입니다."}};
// Compares the counts, so a kind added to kAniEventKinds alone stops the build until it has a
// description here.
static_assert(std::size(kCatalogue) == std::size(kAniEventKinds));

}  // namespace

QUORVI_COMPONENT(CharacterToolUIAddEvent);

void CharacterToolUIAddEvent::Describe(engine::Fields& fields) {
    ToolUIListBase::Describe(fields);
    fields.Add("m_SelectEventWindow", m_SelectEventWindow);
    fields.Add("m_labelEventDescription", m_labelEventDescription);
    fields.Add("m_btnToggles", m_btnToggles);
    fields.Add("m_EventViewer", m_EventViewer);
    fields.Operation("ChangeToggle", &CharacterToolUIAddEvent::ChangeToggle);
    fields.Operation("OnClickNext", &CharacterToolUIAddEvent::OnClickNext);
}

void CharacterToolUIAddEvent::Init(CharacterToolUIManager& ui) {
    CharacterToolUIListBase::Init(ui);
    for (const AniEventsInfo& kind : kCatalogue) AddRow(kind.strEventName);
    m_EventViewer->SetOKEvent({this, &CharacterToolUIAddEvent::OnClickOK});
    m_EventViewer->SetCancleEvent({this, &CharacterToolUIAddEvent::CloseWindow});
}

void CharacterToolUIAddEvent::OpenWindow() {
    CharacterToolUIListBase::OpenWindow();
    m_SelectEventWindow->SetActive(true);
    m_EventViewer->CloseWindow();
    ShowListBox(true);
    InitScrollView();
    // Clears the choice left from the last time the window was open, and its description with it.
    SelectItemByIndex(-1);
    ChangeToggle(0);
}

void CharacterToolUIAddEvent::SetCurAnimationInfo(const std::shared_ptr<AniInfo>& aniInfo, float fTimeScale) {
    m_curAniInfo = aniInfo;
    m_fTimeScale = fTimeScale;
}

UIListItemBase* CharacterToolUIAddEvent::SelectItemByIndex(int nIndex) {
    UIListItemBase* row = ToolUIListBase::SelectItemByIndex(nIndex);
    // The table is indexed only if the base found a row, so the -1 from OpenWindow must give none.
    m_labelEventDescription->SetText(row ? kCatalogue[nIndex].strEventDescript : "");
    return row;
}

void CharacterToolUIAddEvent::ChangeToggle(int nLayerNumber) {
    m_nLayerNumber = nLayerNumber;
    // Exactly the toggle whose index equals the lane is switched on: for lane 2, toggle 2 gets
    // true and the others false.
    for (int i = 0; i < std::ssize(m_btnToggles); ++i) m_btnToggles[i]->ChangeToggle(i == nLayerNumber);
}

void CharacterToolUIAddEvent::OnClickNext() {
    const auto event = AniInfo::CreateAniEventInfo(SelectedName());
    // Without a record for the chosen name the window stays on its first step.
    if (!event) return;
    // Time and lane are set here because the viewer makes no rows for them.
    event->m_fEventTimeScale = m_fTimeScale;
    event->m_nLayerForTool = m_nLayerNumber;
    m_SelectEventWindow->SetActive(false);
    m_EventViewer->OpenWindow();
    m_EventViewer->SetEventInfo(event);
}

void CharacterToolUIAddEvent::OnClickOK() {
    CloseWindow();
    // With no animation set, the new record is dropped and nothing is saved.
    if (!m_curAniInfo) return;
    // The record goes to the end of the list, whatever its time. It must be in the list before the
    // refresh and the save that follow.
    m_curAniInfo->m_listAniEvent.push_back(m_EventViewer->GetAniEventInfo());
    m_UIManager->RefreshAnimationEvent();
    m_UIManager->CharacterInfoSave();
}

}  // namespace CorvaneTool
