/*
 * Opens the box and puts the given text in its single label, so a second message replaces the
 * first. Describe offers CloseWindow as an operation.
 */
#include "tools/framework/ToolUIMessage.h"

#include "engine/scene/Fields.h"

namespace CorvaneTool {

QUORVI_COMPONENT(ToolUIMessage);

void ToolUIMessage::Describe(engine::Fields& fields) {
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Operation("CloseWindow", &ToolUIMessage::CloseWindow);
}

void ToolUIMessage::ShowMessageBox(const std::string& strDescription) {
    OpenWindow();
    m_labelDescription->SetText(strDescription);
}

}  // namespace CorvaneTool
