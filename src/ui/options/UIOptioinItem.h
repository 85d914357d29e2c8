/*
 * Declares the rows of the options list: a base that keeps an option type and its labels, one row
 * that answers with a bool and one that answers with a plain click. The owner makes a row, sets
 * its type and gives it a listener through Init.
 */
#pragma once

#include "engine/scene/Node.h"
#include "foundation/CorvaneEventListener.h"
#include "ui/options/OptionType.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine
class UIRadioButton;

/// A row of the options screen: an icon and a name.
class UIOptioinItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void SetOptionType(OptionType eType);
    OptionType GetOptionType() const { return m_eOptionType; }
    // Setting the same type again looks up the texts anew; the call is virtual, so a button row
    // renews its own too.
    void OnLanguageChange() { SetOptionType(m_eOptionType); }

protected:
    engine::Handle<engine::Label> m_labelOptionItemName;

private:
    OptionType m_eOptionType = OT_BackgroundSound;
    engine::Handle<engine::Sprite> m_spriteOptionIcon;
};

/// A row with a switch.
class UIOptionRadioButton : public UIOptioinItem {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CorvaneEventListenerBoolParam radioButtonEvent);
    /// Raises nothing.
    void SetOnOff(bool bOn);
    // The argument is not needed: each radio has its own handler, which fixes the value.
    void OnClickRadioOn(UIRadioButton*) { Choose(true); }
    void OnClickRadioOff(UIRadioButton*) { Choose(false); }

private:
    void Choose(bool bOn);

    engine::Handle<UIRadioButton> m_radioOn, m_radioOff;
    CorvaneEventListenerBoolParam OnOptionRadioButtonEvent;
};

/// A row with a button.
class UIOptionButton : public UIOptioinItem {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CorvaneEventListener clickEvent);
    void SetOptionType(OptionType eType) override;
    void SetButtonName(std::string_view strName);
    void SetActiveSecretReward(bool bActive);
    void OnClickButton() { OnClickOptionButtonEvent(); }

private:
    engine::Handle<engine::Button> m_btnOption;
    // The cloud labels stay empty unless the row has a save time to show.
    engine::Handle<engine::Label> m_labelButtonName, m_labelCloudName, m_labelCloudLastSaveTime;
    engine::Handle<engine::Sprite> m_spriteButtonIcon;
    engine::Handle<engine::Node> m_objSecretReward;
    CorvaneEventListener OnClickOptionButtonEvent;
};
