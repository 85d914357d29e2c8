#pragma once

#include "engine/scene/Fields.h"

/// A window that is shown and hidden: the base of popups, lists and the tools' panels.
class UIBase : public engine::Component {
public:
    virtual void OpenWindow();
    virtual void CloseWindow();
    bool IsOpened() const { return m_bOpened; }

protected:
    bool m_bOpened = false;
};
