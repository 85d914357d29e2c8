/*
 * Breaks the hero's stats down into a total and the sources behind it, one row for each stat. The
 * list lays out the main stats first and the other abilities after them, in the fixed orders
 * below. Each row picks its overload by the type of the enum, writes name and total, and leaves
 * the breakdown to `ShowSources`. That adds the hero's own value and the bonuses from equipment,
 * artifacts and title, each in its own colour. Everything is read from the unit passed in, so
 * changed stats appear only after another `SetInfo`.
 */
#include "screens/campsite/hero/UIDetailAbilityInfo.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "player/economy/GoodsText.h"
#include "player/items/AbilityInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/campsite/CampsiteViews.h"
#include "ui/RUITools.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;

namespace {

// These two arrays decide which rows exist and where they stand. An ability missing here is not
// shown, and the order differs from `kMainAbilities`.
constexpr MainAbilityType kShowMainAbilityOrder[] = {MAT_Attack, MAT_Defence, MAT_SkillAttack, MAT_HP};
constexpr AbilityType kShowAbilityOrder[] = {AT_CRITICAL_DAMAGE_RATE_UP,
                                             AT_RECOVERY_PER_SECOND,
                                             AT_CRITICAL_DAMAGE_USABLE_RATE_UP,
                                             AT_HIT_GET_HP,
                                             AT_MOVE_SPEED_UP,
                                             AT_DEAD_GET_HP,
                                             AT_ATTACK_SPEED_UP,
                                             AT_LONG_DISTANCE_DAMAGE_DOWN,
                                             AT_SKILL_COOLTIME_DOWN,
                                             AT_SHORT_DISTANCE_DAMAGE_DOWN,
                                             AT_BOSS_DAMAGE_UP,
                                             AT_BLEEDING_RESIST,
                                             AT_HOLY_BULLET_DAMAGE_UP,
                                             AT_FREEZING_RESIST,
                                             AT_GOLD_GAIN_UP,
                                             AT_STUN_RESIST,
                                             AT_TOKEN_GAIN_UP,
                                             AT_KNOCK_BACK_RESIST};

}  // namespace

QUORVI_COMPONENT(UIDetailAbilityInfoItem);

void UIDetailAbilityInfoItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_labelAbilityName", m_labelAbilityName);
    fields.Add("m_labelTotalAbilityValue", m_labelTotalAbilityValue);
    fields.Add("m_labelDetailAbilityValue", m_labelDetailAbilityValue);
}

void UIDetailAbilityInfoItem::SetInfo(MainAbilityType eType, const PlayerUnitInfo& unitInfo) {
    GetNode().SetName(engine::ToText(eType));
    SetLabelText(m_labelAbilityName, UIFuntion::GetMainAbilityString(eType));
    // Enchant levels far past any that play reaches, as a file may hold, give stats past any number: such a total
    // stops at the largest figure that fits, as the hero window's does. A number past the last suffix is grouped by it.
    const double dTotal = MainAbilityValue(unitInfo, eType);
    SetLabelText(m_labelTotalAbilityValue,
                 std::isfinite(dTotal) ? UIFuntion::GetMeasureString(dTotal) : UIFuntion::GetCounterString(dTotal));
    // The hero's own figures, before any bonus. Each case pairs one of them with the ability type
    // that raises it, so the breakdown looks up the right bonus.
    const auto& base = unitInfo.GetUnitAbilityInfo();
    switch (eType) {
        case MAT_Attack: return ShowSources(base.m_dAttackValue, AT_ATTACK_ABILITY_UP, unitInfo);
        case MAT_HP: return ShowSources(base.m_dMaxHp, AT_HP_UP, unitInfo);
        case MAT_SkillAttack: return ShowSources(base.m_dSkillAttackValue, AT_SKILL_ATTACK_DAMAGE_UP, unitInfo);
        case MAT_Defence: return ShowSources(base.m_dDefenceValue, AT_DEFENCE_UP, unitInfo);
    }
}

void UIDetailAbilityInfoItem::SetInfo(AbilityType eType, const PlayerUnitInfo& unitInfo) {
    // These four are gains, and their total carries a plus sign; the others show the bare
    // percentage.
    const bool bGain = eType == AT_MOVE_SPEED_UP || eType == AT_ATTACK_SPEED_UP || eType == AT_GOLD_GAIN_UP ||
                       eType == AT_TOKEN_GAIN_UP;
    const auto total = UIFuntion::GetAbilityStringAndValueString(eType, unitInfo, true);
    GetNode().SetName(engine::ToText(eType));
    SetLabelText(m_labelAbilityName, total.m_strName);
    // The percent sign is written here for every ability, and the mark that comes with the text is
    // not used.
    SetLabelText(m_labelTotalAbilityValue, engine::Format("{0}{1}%", bGain ? "+" : "", total.m_strValue));
    // Only the two critical stats have a value of the hero's own. For the others the base stays 0,
    // which `ShowSources` leaves out.
    float fBase = 0;
    if (eType == AT_CRITICAL_DAMAGE_RATE_UP) fBase = unitInfo.GetUnitAbilityInfo().m_fCriticalDamageRateValue;
    if (eType == AT_CRITICAL_DAMAGE_USABLE_RATE_UP) fBase = unitInfo.GetUnitAbilityInfo().m_fCriticalUsableRateValue;
    ShowSources(fBase, eType, unitInfo);
}

// Joins the sources that are not zero, separated by commas. A base of 1500 with 0.25 from
// equipment, nothing from artifacts and 0.5 from the title reads "1,500, 25%, 50%". The base is
// written as it is, the bonuses as fractions times 100.
void UIDetailAbilityInfoItem::ShowSources(double dBase, AbilityType eBonus, const PlayerUnitInfo& unitInfo) {
    const std::string strBase =
        std::isfinite(dBase) ? engine::Format("{0:#,0.##}", dBase) : UIFuntion::GetCounterString(dBase);
    // An infinite base is not zero, so it is still shown, in the counter form chosen above.
    std::string strText = dBase != 0 ? engine::Format("[9C9683]{0}[-]", strBase) : "";
    const auto add = [&](std::string_view strColor, const AbilityInfo& source) {
        const float fBonus = source.GetValue(eBonus);
        // A source that gives nothing leaves no trace. The comma is added only when some text
        // stands before it, so a row without a base starts with its first bonus.
        if (fBonus != 0)
            strText +=
                engine::Format("{0}[{1}]{2:#,0.##}%", strText.empty() ? "" : "[9C9683],[-] ", strColor, fBonus * 100);
    };
    // The order of these calls is the order on screen, and the colour is what tells the sources
    // apart, as no source is named.
    add("66bcee", unitInfo.GetEquipAbilityInfo());
    add("ee8666", unitInfo.GetArtifactAbilityInfo());
    add("abda83", unitInfo.GetTitleNameAbilityInfo());
    // Written even when no source gave anything, so that a refilled row does not keep its former
    // breakdown.
    SetLabelText(m_labelDetailAbilityValue, strText);
}

QUORVI_COMPONENT(UIDetailAbilityInfoList);

void UIDetailAbilityInfoList::SetInfo(const PlayerUnitInfo& unitInfo) {
    // Also the index where the second array starts.
    constexpr int kMainCount = std::size(kShowMainAbilityOrder);
    FillAll<UIDetailAbilityInfoItem>(kMainCount + std::size(kShowAbilityOrder),
                                     [&](UIDetailAbilityInfoItem& row, int i) {
                                         // Row 3 is the last main stat, `MAT_HP`; row 4 becomes
                                         // index 0 of the ability array. With 4 main stats and 18
                                         // abilities there are 22 rows.
                                         i < kMainCount ? row.SetInfo(kShowMainAbilityOrder[i], unitInfo)
                                                        : row.SetInfo(kShowAbilityOrder[i - kMainCount], unitInfo);
                                     });
    // Comes after the fill, when the rows are in place.
    InitScrollView();
}

QUORVI_COMPONENT(UIDetailAbilityInfo);

// The popup adds only the list to the fields of its base class; the rows do the rest.
void UIDetailAbilityInfo::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_UIDetailAbilityList", m_UIDetailAbilityList);
}
