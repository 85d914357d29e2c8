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

    std::vector<stFileItem> m_listFileName;
    engine::Handle<engine::TextInput> m_inputSearch;
};

}  // namespace CorvaneTool
