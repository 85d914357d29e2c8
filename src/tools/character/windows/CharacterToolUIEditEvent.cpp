/*
 * Edits an existing event through the event viewer, working on the record it is given rather than
 * a copy. On OK the viewer writes its rows into that record first, so OnClickOK only has to save.
 */
#include "tools/character/windows/CharacterToolUIEditEvent.h"

#include "engine/scene/Fields.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolUIEditEvent);

void CharacterToolUIEditEvent::Describe(engine::Fields& fields) {
    fields.Add("m_labelEventName", m_labelEventName);
    fields.Add("m_EventViewer", m_EventViewer);
}

void CharacterToolUIEditEvent::Init(CharacterToolUIManager& ui) {
    m_UIManager = &ui;
    m_EventViewer->SetOKEvent({this, &CharacterToolUIEditEvent::OnClickOK});
    // Cancel just closes the window: the rows are not written, so the record keeps its values.
    m_EventViewer->SetCancleEvent({this, &CharacterToolUIEditEvent::CloseWindow});
}

void CharacterToolUIEditEvent::SetData(const std::shared_ptr<AniEventInfo>& eventInfo) {
    m_EventViewer->SetEventInfo(eventInfo);
}

void CharacterToolUIEditEvent::OnClickOK() {
    m_UIManager->CharacterInfoSave();
    CloseWindow();
}

}  // namespace CorvaneTool
