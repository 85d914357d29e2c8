#pragma once

#include "ui/popups/UIPopUp.h"

/// Collects a developer's lines on screen.
class UIDebugString : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_DEBUG_STRING; }

    /// Appends a line.
    void SetInfo(std::string_view strText);
    void SetInitString() { m_strDebug.clear(); }

private:
    engine::Handle<engine::Label> m_labelDebugString;
    std::string m_strDebug;
};
