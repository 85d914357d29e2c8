/*
 * Rewrites a text field with the number parsed from it whenever the field loses focus. The handler
 * is attached only if the node has a text input, so ShowTaken can use it without a test.
 */
#include "tools/framework/ToolNumberField.h"

#include "engine/scene/Fields.h"
#include "foundation/helpers/Extentions.h"
#include "ui/RUITools.h"

namespace CorvaneTool {

QUORVI_COMPONENT(ToolNumberField);

void ToolNumberField::OnCreated() {
    m_input = GetNode().Get<engine::TextInput>();
    if (m_input) m_input->OnFocusLost.Add({this, &ToolNumberField::ShowTaken});
}

void ToolNumberField::ShowTaken() { RUITools::SetInputValue(m_input.Get(), Extentions::ToFloat(m_input->GetValue())); }

}  // namespace CorvaneTool
