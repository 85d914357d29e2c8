/*
 * Declares a window with one label, shown with a new text by a single call.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "ui/UIBase.h"

namespace CorvaneTool {

/// An editor's message box.
class ToolUIMessage : public UIBase {
public:
    void Describe(engine::Fields& fields) override;
    void ShowMessageBox(const std::string& strDescription);

private:
    engine::Handle<engine::Label> m_labelDescription;
};

}  // namespace CorvaneTool
