/*
 * Shows one stat's level, value, next value and price, and passes a request to raise it to the
 * listener given in Init. A click and a held button both end in OnClickEnchant; the listener
 * decides, and the effect and sound follow only if it agrees. The row changes no level itself, so
 * its owner has to call SetInfo to show the result.
 */
#include "screens/battle/hero/UIEnchant.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/ValueTexts.h"
#include "player/economy/GoodsText.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UIButtonPressed.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIEnchant);

namespace {

/// The short form of a stat or a price. Levels far past any that play reaches, as a file may hold, give amounts past
/// any number: those stop at the largest figure that fits, as the gold counter does.
std::string Figure(double dValue) {
    return std::isfinite(dValue) ? UIFuntion::GetMeasureString(dValue) : UIFuntion::GetCounterString(dValue);
}

}  // namespace

void UIEnchant::Describe(engine::Fields& fields) {
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelName", m_labelName);
    fields.Add("m_labelLevel", m_labelLevel);
    fields.Add("m_labelAbilityValue", m_labelAbilityValue);
    fields.Add("m_labelCost", m_labelCost);
    fields.Add("m_labelNextAbilityValue", m_labelNextAbilityValue);
    fields.Add("m_UIButtonEffect", m_UIButtonEffect);
    fields.Add("m_UIButtonPressed", m_UIButtonPressed);
    fields.Add("m_labelLocalize", m_labelLocalize);
    fields.Operation("OnClickEnchant", &UIEnchant::OnClickEnchant);
}

void UIEnchant::Init(MainAbilityType eType, CorvaneEventListenerUIEnchantParam enchantEvent) {
    m_eType = eType;
    OnEnchant = std::move(enchantEvent);
    RUITools::SetLabelText(m_labelName, UIFuntion::GetMainAbilityString(eType));
    RUITools::SetSprite(m_spriteIcon, UIFuntion::GetMainAbilityIconName(eType));
    // The hold control is optional; it calls the same method as a click, so each repeat is checked
    // afresh by the listener.
    if (m_UIButtonPressed) m_UIButtonPressed->SetEvent({this, &UIEnchant::OnClickEnchant});
}

void UIEnchant::SetLocalize() { RUITools::LocalizeLabels(m_labelLocalize, {"$strKey_UI_Upgrade"}); }

// Level and figures are not written again here, as they hold no translated text.
void UIEnchant::OnLanguageChange() {
    SetLocalize();
    RUITools::SetLabelText(m_labelName, UIFuntion::GetMainAbilityString(m_eType));
}

void UIEnchant::SetInfo(int nLevel, int nFixedLevel, double dAbilityValue, double dNextAbilityValue, double dCost) {
    // The full number is kept because the label shows only a short form, while GetCost has to give
    // the exact price.
    m_dCost = dCost;
    RUITools::SetLabelText(m_labelCost, Figure(dCost));
    // Level 12 with 3 fixed levels reads "Lv.12 (+3)", the part in brackets standing between its
    // own colour code and the closing [-].
    RUITools::SetLabelText(
        m_labelLevel, VelmorFuntion::SettingLabelStringDefaultColor(
                          engine::Format("Lv.{0} [6295b3](+{1})[-]", nLevel, nFixedLevel), GetDefaultLevelColor()));
    RUITools::SetLabelText(m_labelAbilityValue, Figure(dAbilityValue));
    RUITools::SetLabelText(m_labelNextAbilityValue, Figure(dNextAbilityValue));
}

void UIEnchant::OnClickEnchant() {
    if (OnEnchant(this)) SuccessEnchant();
}

void UIEnchant::SuccessEnchant() {
    EffectManager::AddEffectInPool("FX_UI_stat_enchant", &m_spriteIcon->GetNode());
    PlayUISound("FX_stat_upgrade");
}

// The divisor is a float on purpose: in whole numbers 240 / 255 would be 0 and the colour black.
engine::Color UIEnchant::GetDefaultLevelColor() const { return {240 / 255.0f, 205 / 255.0f, 122 / 255.0f, 1}; }

void UIEnchant::SetEnable(bool bEnable) {
    if (m_UIButtonEffect) m_UIButtonEffect->SetEnable(bEnable);
}
