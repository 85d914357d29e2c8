#pragma once

#include "engine/widgets/TextInput.h"

namespace CorvaneTool {

/// Beside a text field that holds a number. Once the field is left, it shows the number that the editors read from it,
/// which is 0 for a text that is not a number, so that what is saved is what is seen.
class ToolNumberField : public engine::Component {
private:
    void OnCreated() override;
    void ShowTaken();

    engine::Handle<engine::TextInput> m_input;
};

}  // namespace CorvaneTool
