/*
 * Keeps the full list of characters and shows the part of it that matches the search text.
 * Choosing a row clears the search, hides the list and has the manager open that character.
 */
#include "tools/character/windows/CharacterToolUICharacterList.h"

#include "engine/scene/Fields.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolUICharacterList);

void CharacterToolUICharacterList::Describe(engine::Fields& fields) {
    ToolUIListBase::Describe(fields);
    fields.Add("m_inputSearch", m_inputSearch);
    fields.Operation("SearchCharacter", &CharacterToolUICharacterList::SearchCharacter);
}

void CharacterToolUICharacterList::SetCharacterList(const std::vector<stFileItem>& rows) {
    // Kept whole, so each search filters all the characters and not the result of the previous
    // search.
    m_listFileName = rows;
    SetFileRows(rows);
}

void CharacterToolUICharacterList::SearchCharacter() { SearchCharacterName(m_inputSearch->GetValue()); }

void CharacterToolUICharacterList::SearchCharacterName(const std::string& strSearch) {
    ShowListBox(true);
    SetFileRows(m_listFileName, strSearch);
}

void CharacterToolUICharacterList::SelectItem() {
    const std::string name(engine::BareName(SelectedName()));
    // Without a name there is nothing to open, and the search box and list stay as they are.
    if (name.empty()) return;
    // As a hint, so that the next search starts from nothing.
    m_inputSearch->SetHint(name);
    m_inputSearch->SetValue({});
    ShowListBox(false);
    m_UIManager->OpenCharacter(name);
}

}  // namespace CorvaneTool
