#pragma once

#include "tools/character/windows/CharacterToolUIEventViewer.h"
#include "tools/character/windows/CharacterToolUIManager.h"

namespace CorvaneTool {

/// Edits the fields of an event, and saves on OK.
class CharacterToolUIEditEvent : public UIBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init(CharacterToolUIManager& ui);
    void SetData(const std::shared_ptr<AniEventInfo>& eventInfo);

private:
    void OnClickOK();

    engine::Handle<CharacterToolUIManager> m_UIManager;
    /// The window's title, which keeps the template's text: the event's name is shown by the timeline.
    engine::Handle<engine::Label> m_labelEventName;
    engine::Handle<CharacterToolUIEventViewer> m_EventViewer;
};

}  // namespace CorvaneTool
