/*
 * Fills the rows of the options screen from an option type: UIFuntion supplies the names and
 * sprites for it, and the widgets show them. The base row keeps the type, and setting it again
 * looks everything up anew, which is how a row follows a change of language. Clicks pass out
 * through the listener given to Init, so the rows hold no option values themselves.
 */
#include "ui/options/UIOptioinItem.h"

#include "engine/widgets/Button.h"
#include "ui/RUITools.h"
#include "ui/controls/UIRadioButton.h"
#include "ui/ports/UIOnline.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIOptionRadioButton);
QUORVI_COMPONENT(UIOptionButton);

void UIOptioinItem::Describe(engine::Fields& fields) {
    fields.Add("m_spriteOptionIcon", m_spriteOptionIcon);
    fields.Add("m_labelOptionItemName", m_labelOptionItemName);
}

void UIOptioinItem::SetOptionType(OptionType eType) {
    m_eOptionType = eType;
    RUITools::SetLabelText(m_labelOptionItemName, UIFuntion::GetOptionName(eType));
    RUITools::SetSprite(m_spriteOptionIcon, UIFuntion::GetOptionIconName(eType));
}

void UIOptionRadioButton::Describe(engine::Fields& fields) {
    UIOptioinItem::Describe(fields);
    fields.Add("m_radioOn", m_radioOn);
    fields.Add("m_radioOff", m_radioOff);
}

void UIOptionRadioButton::Init(CorvaneEventListenerBoolParam radioButtonEvent) {
    OnOptionRadioButtonEvent = std::move(radioButtonEvent);
    m_radioOn->Init({this, &UIOptionRadioButton::OnClickRadioOn}, "On");
    m_radioOff->Init({this, &UIOptionRadioButton::OnClickRadioOff}, "Off");
}

void UIOptionRadioButton::SetOnOff(bool bOn) {
    // The two radios show opposite states: true lights On and clears Off.
    m_radioOn->SetInfo(bOn);
    m_radioOff->SetInfo(!bOn);
}

void UIOptionRadioButton::Choose(bool bOn) {
    // The listener runs first, and the radios are repainted after it.
    OnOptionRadioButtonEvent(bOn);
    SetOnOff(bOn);
}

void UIOptionButton::Describe(engine::Fields& fields) {
    UIOptioinItem::Describe(fields);
    fields.Add("m_btnOption", m_btnOption);
    fields.Add("m_labelButtonName", m_labelButtonName);
    fields.Add("m_spriteButtonIcon", m_spriteButtonIcon);
    fields.Add("m_labelCloudName", m_labelCloudName);
    fields.Add("m_labelCloudLastSaveTime", m_labelCloudLastSaveTime);
    fields.Add("m_objSecretReward", m_objSecretReward);
    fields.Operation("OnClickButton", &UIOptionButton::OnClickButton);
}

void UIOptionButton::Init(CorvaneEventListener clickEvent) {
    OnClickOptionButtonEvent = std::move(clickEvent);
    SetActiveSecretReward(false);
}

void UIOptionButton::SetOptionType(OptionType eType) {
    // The base has to run first: it stores the type that SetButtonName reads back through
    // GetOptionType.
    UIOptioinItem::SetOptionType(eType);
    m_btnOption->SetNormalSprite(UIFuntion::GetOptionButtonSpriteName(eType));
    SetButtonName(UIFuntion::GetOptionButtonName(eType));

    // Just the cloud row with a known save time swaps its plain name for the pair of name and
    // time. Without a time the plain name shows and both cloud labels are emptied, which also
    // undoes an earlier swap.
    const std::string strSaveTime = eType == OT_CloudData ? UIOnline::Get().GetCloundLastSaveDateTime() : "";
    RUITools::SetActive(m_labelOptionItemName, strSaveTime.empty());
    RUITools::SetLabelText(m_labelCloudName, strSaveTime.empty() ? "" : UIFuntion::GetOptionName(eType));
    RUITools::SetLabelText(m_labelCloudLastSaveTime, strSaveTime);
}

// The text lasts until the next SetOptionType, which writes the type's own button name again.
void UIOptionButton::SetButtonName(std::string_view strName) {
    RUITools::SetLabelText(m_labelButtonName, strName);
    RUITools::SetActive(m_spriteButtonIcon, GetOptionType() == OT_FacebookLike);
    RUITools::SetSprite(m_spriteButtonIcon, UIFuntion::GetOptionButtonIconName(GetOptionType()));
}

void UIOptionButton::SetActiveSecretReward(bool bActive) { RUITools::SetActive(m_objSecretReward, bActive); }
