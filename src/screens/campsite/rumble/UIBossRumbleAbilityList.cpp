/*
 * Shows the hero's stats in two forms: rows of paired stats with plus and minus buttons, and a
 * plain list with one stat a line. A row changes no number itself: a press goes out through
 * OnPlusMinusEvent, and the owner answers by calling SetAbility with the new figures. Init has to
 * come before SetAbility, which needs the two types stored there. In both forms the hero's values
 * already include the pending levels, which are passed in as well only to be marked in the text.
 */
#include "screens/campsite/rumble/UIBossRumbleAbilityList.h"

#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/economy/GoodsText.h"
#include "player/stats/PlayerUnitInfo.h"
#include "player/stats/UnitInfo.h"
#include "presentation/effects/EffectManager.h"
#include "screens/campsite/CampsiteViews.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UIButtonPressed.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;

namespace {

// Level 12 with 3 pending and a space as gap gives "Lv.12 (+3)", the bracket in a colour of its
// own. With nothing pending the gap goes too and "Lv.12" is left, so no stray space or empty line
// follows it. `color` is for the rest of the text.
std::string LevelText(int nLevel, std::string_view strGap, int nPending, uint32_t color) {
    const std::string strPending = nPending > 0 ? engine::Format("{0}[6295b3](+{1})[-]", strGap, nPending) : "";
    return VelmorFuntion::SettingLabelStringDefaultColor(engine::Format("Lv.{0}{1}", nLevel, strPending),
                                                         engine::Color::FromRgb(color));
}

}  // namespace

QUORVI_COMPONENT(UIBossRumbleAbilityItem);

void UIBossRumbleAbilityItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_labelLevel", m_labelLevel);
    fields.Add("m_labelName1", m_labelName1);
    fields.Add("m_labelName2", m_labelName2);
    fields.Add("m_labelValue1", m_labelValue1);
    fields.Add("m_labelValue2", m_labelValue2);
    fields.Add("m_spriteIcon1", m_spriteIcon1);
    fields.Add("m_spriteIcon2", m_spriteIcon2);
    fields.Add("m_btnPlusEffect", m_btnPlusEffect);
    fields.Add("m_btnMinusEffect", m_btnMinusEffect);
    fields.Add("m_transEffect", m_transEffect);
    fields.Operation("OnClickPlus", &UIBossRumbleAbilityItem::OnClickPlus);
    fields.Operation("OnClickMinus", &UIBossRumbleAbilityItem::OnClickMinus);
}

void UIBossRumbleAbilityItem::Init(MainAbilityType eType1, MainAbilityType eType2,
                                   CorvaneEventListenerMainAbilityTypeDoubleParam plusMinusEvent) {
    m_eType1 = eType1;
    m_eType2 = eType2;
    OnPlusMinusEvent = std::move(plusMinusEvent);
    GetNode().SetName(engine::ToText(eType1));
    SetSprite(m_spriteIcon1, UIFuntion::GetMainAbilityIconName(eType1));
    SetSprite(m_spriteIcon2, UIFuntion::GetMainAbilityIconName(eType2));
    // Leads to the same handlers that Describe registers by name. Both button nodes must carry a
    // UIButtonPressed, as the result of Get is used directly.
    m_btnPlusEffect->GetNode().Get<UIButtonPressed>()->SetEvent({this, &UIBossRumbleAbilityItem::OnClickPlus});
    m_btnMinusEffect->GetNode().Get<UIButtonPressed>()->SetEvent({this, &UIBossRumbleAbilityItem::OnClickMinus});
}

// `nLevel` is the saved level without the pending ones. The values come from `hero`, which has
// them added, so they show what applying would bring.
void UIBossRumbleAbilityItem::SetAbility(const UnitInfo& hero, int nLevel, int nPending, bool bCanAdd) {
    SetLabelText(m_labelLevel, LevelText(nLevel, "\n", nPending, 0xFFF2C9));
    SetLabelText(m_labelName1, UIFuntion::GetMainAbilityString(m_eType1));
    SetLabelText(m_labelName2, UIFuntion::GetMainAbilityString(m_eType2));
    // Levels far past any that play reaches, as a file may hold, give stats past all the suffixes or past any number:
    // these stop at the largest figure that fits, as the hero window's do.
    SetLabelText(m_labelValue1, UIFuntion::GetCounterString(MainAbilityValue(hero, m_eType1)));
    SetLabelText(m_labelValue2, UIFuntion::GetCounterString(MainAbilityValue(hero, m_eType2)));
    m_btnPlusEffect->SetEnable(bCanAdd);
    // Only pending levels can be taken back, so at 0 the button is off however high the saved
    // level is.
    m_btnMinusEffect->SetEnable(nPending > 0);
}

void UIBossRumbleAbilityItem::OnClickPlus() {
    // A disabled button never reaches the listener. The effect and the sound follow only when the
    // listener accepted the point, so a refused press stays silent.
    if (!m_btnPlusEffect->IsEnable() || !OnPlusMinusEvent(m_eType1, 1)) return;
    EffectManager::AddEffectInPool("FX_UI_bossrumble_stat", m_transEffect);
    PlayUISound("FX_stat_upgrade");
}

void UIBossRumbleAbilityItem::OnClickMinus() {
    // The answer is not needed, since taking a point back plays nothing.
    if (m_btnMinusEffect->IsEnable()) OnPlusMinusEvent(m_eType1, -1);
}

QUORVI_COMPONENT(UIBossRumbleAbilityList);

QUORVI_COMPONENT(UIBossRumbleAbilityValue);

void UIBossRumbleAbilityValue::Describe(engine::Fields& fields) {
    fields.Add("m_labelAbilityName", m_labelAbilityName);
    fields.Add("m_labelAbilityValue", m_labelAbilityValue);
    fields.Add("m_labelLevel", m_labelLevel);
}

void UIBossRumbleAbilityValue::SetInfo(MainAbilityType eAbilityType, int nLevel, int nPending, double dValue) {
    SetLabelText(m_labelAbilityName, UIFuntion::GetMainAbilityString(eAbilityType));
    // A space as gap keeps the pending part on the same line, where the rows above break it onto a
    // second one.
    SetLabelText(m_labelLevel, LevelText(nLevel, " ", nPending, 0xF0CD7A));
    SetLabelText(m_labelAbilityValue, UIFuntion::GetCounterString(dValue));
}

QUORVI_COMPONENT(UIBossRumbleEquipAbilityList);

void UIBossRumbleEquipAbilityList::Describe(engine::Fields& fields) {
    fields.Add("m_prefabsAbilityValue", m_prefabsAbilityValue);
}

// Can be called again and again: the lines are made on the first call and only filled on later
// ones.
void UIBossRumbleEquipAbilityList::SetInfo(const PlayerUnitInfo& hero, int nAddAttackLevel, int nAddDefenceLevel) {
    // The order has to be that of the enum's values from 0 on, because each type is also the index
    // of its line in m_listAbilityValue.
    for (const MainAbilityType eType : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence}) {
        // True only while the line for this type is still to be made: the size is 0 at the first
        // type, 1 at the second, and 4 from then on, which matches none. Lines stand 29 apart, at
        // 0, -29, -58 and -87.
        if (std::ssize(m_listAbilityValue) == eType) {
            m_listAbilityValue.emplace_back(&engine::Instantiate(*m_prefabsAbilityValue, &GetNode()));
            // One stat a line across the page, so that the longest level and the largest figure fit beside its name.
            m_listAbilityValue.back()->GetNode().SetLocalPosition({0, eType * -29, 0});
        }
        // The same pairing as in UIBossRumble::GetPending; if one changes, the other has to
        // follow, or the levels shown here come out wrong.
        const int nPending = eType == MAT_Attack || eType == MAT_SkillAttack ? nAddAttackLevel : nAddDefenceLevel;
        // The hero's level has the pending ones in it, so they are taken off first: 43 with 3
        // pending shows as "Lv.40 (+3)".
        m_listAbilityValue[eType]->SetInfo(eType, hero.GetUnitEnchantLevel(eType) - nPending, nPending,
                                           MainAbilityValue(hero, eType));
    }
}
