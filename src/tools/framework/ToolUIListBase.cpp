/*
 * Builds an editor's rows from names or files and copies the selected row's name into the input.
 * The public setters go through SetRows, which clears, appends and then sets up the scroll view
 * once all rows exist.
 */
#include "tools/framework/ToolUIListBase.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/RUITools.h"

namespace CorvaneTool {

QUORVI_COMPONENT(ToolUIListBase);

void ToolUIListBase::Describe(engine::Fields& fields) {
    UIListBase::Describe(fields);
    fields.Add("m_Input", m_Input);
    fields.Operation("SelectItem", &ToolUIListBase::SelectItem);
    fields.Operation("CloseWindow", &ToolUIListBase::CloseWindow);
}

UIListItemBase* ToolUIListBase::SelectItemByIndex(int nIndex) {
    UIListItemBase* row = UIListBase::SelectItemByIndex(nIndex);
    // Runs after the base has selected, as SelectedName reads the selected index. Without a row
    // the input keeps its text.
    if (row) RUITools::SetInputValue(m_Input, SelectedName());
    return row;
}

// Names the base's version explicitly, so that clearing doesn't run the overrides that react to a
// selection.
void ToolUIListBase::ClearRows() {
    UIListBase::SelectItemByIndex(-1);
    AllDelItem();
}

UIListItemBase* ToolUIListBase::AddRow(std::string_view name, const engine::Node* source) {
    // Rows stack downwards: at a height of 30, the third row has index 2 and y -60.
    int nIndex = GetItemCount(), x = 0, y = -nIndex * m_nItemHeight;
    return CreateItem(source ? source : m_ItemTemplate.Get(), name, nIndex, x, y, m_nItemWidth, m_nItemHeight);
}

void ToolUIListBase::SetRows(const std::vector<std::string>& names) {
    ClearRows();
    for (const std::string& name : names) AddRow(name);
    InitScrollView();
}

// Row numbers count the matches only, so with a search they don't serve as indexes into the files.
void ToolUIListBase::SetFileRows(const std::vector<stFileItem>& files, const std::string& search) {
    std::vector<std::string> names;
    for (const stFileItem& file : files)
        if (engine::Contains(engine::ToLower(file.strFileName), engine::ToLower(search)))
            names.push_back(file.strFileName);
    SetRows(names);
}

std::string ToolUIListBase::SelectedName() {
    const UIListItemBase* row = GetItem(m_nSelectItemIndex);
    return row ? row->m_NameLabel->Text() : std::string();
}

}  // namespace CorvaneTool
