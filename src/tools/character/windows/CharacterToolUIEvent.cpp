#include "tools/character/windows/CharacterToolUIEvent.h"

#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolUIEvent);

void CharacterToolUIEvent::Describe(engine::Fields& fields) { fields.Add("m_Icon", m_Icon); }

void CharacterToolUIEvent::SetSelect(bool bSelect) {
    m_bSelect = bSelect;
    m_Icon->SetSpriteName(bSelect ? "tool_icon_mark_b" : "tool_icon_mark_a");
}

void CharacterToolUIEvent::OnFrame() {
    const engine::Input& input = engine::TheWorld().GetInput();
    if (m_bSelect && input.WentDown(engine::Key::Delete) && !input.IsTyping()) OnEventDelete(this);
}

}  // namespace CorvaneTool
