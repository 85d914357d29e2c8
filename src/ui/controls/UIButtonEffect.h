#pragma once

#include "ui/RUITools.h"
#include "ui/controls/UIClickSound.h"

/// Dims and silences a button while it cannot be used. The button and its click sound are those of its own node,
/// unless the template names others.
class UIButtonEffect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetEnable(bool bEnable);
    bool IsEnable() const { return m_bEnable; }

    engine::Handle<engine::Button> m_Btn;
    std::string m_strButtonDefaultName;

private:
    void OnFieldsSet() override;
    void OnCreated() override;
    void OnFrame() override;

    engine::Handle<engine::Widget> m_widgetBtn;
    engine::Handle<engine::Sprite> m_spriteBtn;
    engine::Handle<UIClickSound> m_ClickSound;
    bool m_bEnable = true;
};
