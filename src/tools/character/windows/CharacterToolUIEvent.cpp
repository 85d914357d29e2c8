/*
 * Turns clicks, drags and the Delete key on a timeline marker into calls to its listeners. The
 * marker changes only its own icon and leaves the event record to them.
 */
#include "tools/character/windows/CharacterToolUIEvent.h"

#include "engine/core/Log.h"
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

void CharacterToolUIEvent::OnDrag(engine::Vec2 delta) {
    engine::LogInfo("({0}, {1})", delta.x, delta.y);
    // Only the horizontal part counts; a drag does not change the lane.
    OnEventMove(delta.x);
}

void CharacterToolUIEvent::OnFrame() {
    const engine::Input& input = engine::TheWorld().GetInput();
    // Every marker checks the key, so m_bSelect limits the call to the selected one. Delete
    // pressed while typing edits the text instead.
    if (m_bSelect && input.WentDown(engine::Key::Delete) && !input.IsTyping()) OnEventDelete(this);
}

}  // namespace CorvaneTool
