#pragma once

#include "tools/character/windows/CharacterToolUIListBase.h"

namespace CorvaneTool {

/// Finds a unit template, and opens it on a double click.
class CharacterToolUICharacterList : public CharacterToolUIListBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetCharacterList(const std::vector<stFileItem>& rows);
    void SelectItem() override;

private:
    void SearchCharacter();
    /// Lists the characters whose names hold the text, in any case.
    void SearchCharacterName(const std::string& strSearch);

    std::vector<stFileItem> m_listFileName;
    engine::Handle<engine::TextInput> m_inputSearch;
};

}  // namespace CorvaneTool
