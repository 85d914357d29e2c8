#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "ui/popups/UI_ID.h"

/// The popup templates by id, among the catalogue's UI templates.
class UIGameResource {
public:
    static UIGameResource& Get();

    /// Loads every UI template, once. A scene calls it as it starts, so that no popup has to wait for it.
    void Init();
    engine::Node* GetPopUpUI(UI_ID eUIID);

private:
    std::map<UI_ID, engine::Handle<engine::Node>> m_dicPopup;
};
