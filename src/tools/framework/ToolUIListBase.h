#pragma once

#include "engine/widgets/TextInput.h"
#include "tools/framework/FileTool.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace CorvaneTool {

/// A list of an editor. Its input, if it has one, shows the name of the selected row.
class ToolUIListBase : public UIListBase {
public:
    void Describe(engine::Fields& fields) override;
    UIListItemBase* SelectItemByIndex(int nIndex) override;

    /// Replaces all rows, and leaves none selected.
    void SetRows(const std::vector<std::string>& names);
    /// A row for each file whose name contains the text, in whichever case.
    void SetFileRows(const std::vector<stFileItem>& files, const std::string& search = {});
    /// Empty when no row is selected.
    std::string SelectedName();

protected:
    void ClearRows();
    /// Appends a row, from the list's own template unless another is given.
    UIListItemBase* AddRow(std::string_view name, const engine::Node* source = nullptr);

    engine::Handle<engine::TextInput> m_Input;
};

}  // namespace CorvaneTool
