/*
 * Fills one stat row in the hero panel. UIEnchant handles the common part of the row, and this
 * class adds the next level and a coloured difference for an item being compared. SetInfo clears
 * that difference, so a comparison has to be set again after each refresh.
 */
#include "screens/campsite/hero/UIHeroEquipMainAbility.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/economy/GoodsText.h"
#include "player/formulas/Formulas.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;

QUORVI_COMPONENT(UIHeroEquipMainAbility);

void UIHeroEquipMainAbility::Describe(engine::Fields& fields) {
    UIEnchant::Describe(fields);
    fields.Add("m_objNext", m_objNext);
    fields.Add("m_labelNextLevel", m_labelNextLevel);
    fields.Add("m_labelCompareAbility", m_labelCompareAbility);
}

void UIHeroEquipMainAbility::SetInfo(int nLevel, int nFixedLevel, double dAbilityValue, double dNextAbilityValue,
                                     double dCost) {
    UIEnchant::SetInfo(nLevel, nFixedLevel, dAbilityValue, dNextAbilityValue, dCost);
    // Only the bracket shows the level after the next purchase: with nFixedLevel 4 it reads (+5).
    // The sum is made in double, so the largest int does not overflow before SaturatedInt narrows
    // it.
    SetLabelText(m_labelNextLevel,
                 VelmorFuntion::SettingLabelStringDefaultColor(
                     engine::Format("Lv.{0} [e5513d](+{1})[-]", nLevel, SaturatedInt(nFixedLevel + 1.0)),
                     GetDefaultLevelColor()));
    SetCompareAbilityValue(0);
}

void UIHeroEquipMainAbility::SuccessEnchant() {
    EffectManager::AddEffectInPool("FX_UI_token_stat_enchant", &m_spriteIcon->GetNode());
    PlayUISound("FX_stat_upgrade");
}

void UIHeroEquipMainAbility::SetCompareAbilityValue(double dDifference) {
    SetActive(m_labelCompareAbility, dDifference != 0);
    if (dDifference == 0) return;
    SetColor(m_labelCompareAbility, engine::Color::FromRgb(dDifference > 0 ? 0xE5513D : 0x6295B3));
    // The sign is written by hand, so the amount goes through abs; otherwise a loss would show two
    // signs.
    SetLabelText(m_labelCompareAbility,
                 (dDifference > 0 ? "▲+" : "▼-") + UIFuntion::GetMeasureString(std::abs(dDifference)));
}
