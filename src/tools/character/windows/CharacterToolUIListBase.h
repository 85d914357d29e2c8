#pragma once

#include "tools/character/windows/CharacterToolUIManager.h"
#include "tools/framework/ToolUIListBase.h"

namespace CorvaneTool {

/// A list that knows the character editor's hub.
class CharacterToolUIListBase : public ToolUIListBase {
public:
    using ToolUIListBase::Init;
    virtual void Init(CharacterToolUIManager& ui) {
        Init();
        m_UIManager = &ui;
    }

protected:
    engine::Handle<CharacterToolUIManager> m_UIManager;
};

}  // namespace CorvaneTool
