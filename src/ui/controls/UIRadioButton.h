#pragma once

#include "ui/RUITools.h"

class UIRadioButton;
using CorvaneEventListeneUIRadioButtonParam = engine::Listener<void(UIRadioButton*)>;

/// One choice of several. It never turns itself off: its group's owner unchecks the others.
class UIRadioButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Without a name, the caption that the template gives stays.
    void Init(CorvaneEventListeneUIRadioButtonParam callback, std::string_view strName = {});
    /// Neither raises the listener.
    void SetInfo(bool bOn) { UpdateRadioButton(bOn); }
    void UpdateRadioButton(bool bOn);
    bool GetOn() const { return m_bOn; }

    void OnClickOnButton();

    engine::Handle<engine::Label> m_labelName;

private:
    engine::Handle<engine::Node> m_objCheck;
    bool m_bOn = false;
    CorvaneEventListeneUIRadioButtonParam OnCheckEvent;
};
