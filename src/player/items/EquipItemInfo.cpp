/*
 * Derives a piece's bonuses and rates from its table row, its saved record and the enchant row of
 * its level. The results are cached, so a changed level or sub ability shows only after
 * SetEquipInfo has run again. SetEquipData does the first binding and ends in that same call.
 */
#include "player/items/EquipItemInfo.h"

#include <limits>

#include "player/items/ItemManager.h"
#include "player/records/ItemRecords.h"

void EquipItemInfo::SetEquipData(const rtDataEquip* itemData, std::shared_ptr<CEquipItemInfo> baseInfo) {
    SetData(itemData, baseInfo);
    // Must come before SetEquipInfo, which reads the grade and the apply rates from this row.
    m_EquipItemData = itemData;
    SetEquipInfo(std::move(baseInfo));
}

void EquipItemInfo::SetEquipInfo(std::shared_ptr<CEquipItemInfo> baseInfo) {
    // Both pointers share one record. The base's pointer has to be set first, since GetItemLevel
    // on the next line reads through it.
    m_ItemBaseInfo = m_EquipItemInfo = std::move(baseInfo);
    m_EquipEnchantData = ItemManager::GetReachedEnchantData(GetEquipGrade(), GetItemLevel());
    SetAbility();
}

void EquipItemInfo::SetAbility() {
    m_AbilityInfo.Init();
    for (const stAbilityInfo& ability : m_EquipItemInfo->m_listSubAbility) m_AbilityInfo.AddAbilityInfo(ability);

    // An apply rate of 1.5 with an enchant rate of 1.2 gives 1.8. Without an enchant row the apply
    // rate stands alone.
    const auto enchanted = [this](float applyRate, float rtDataEquipEnchant::*enchantRate) {
        return std::max(0.0f, applyRate * (m_EquipEnchantData ? m_EquipEnchantData->*enchantRate : 1));
    };
    m_fAttackRateValue = enchanted(m_EquipItemData->m_AttackApplyRate, &rtDataEquipEnchant::m_AttackRate);
    m_fDefenceRateValue = enchanted(m_EquipItemData->m_DefenceApplyRate, &rtDataEquipEnchant::m_DefenceRate);
    m_fSkillAttackRateValue =
        enchanted(m_EquipItemData->m_SkillAttackApplyRate, &rtDataEquipEnchant::m_SkillAttackRate);
    m_fHPRateValue = enchanted(m_EquipItemData->m_HPApplyRate, &rtDataEquipEnchant::m_HPRate);
}

EQUIP_DETAIL_TYPE EquipItemInfo::GetEquipDeatilType() const { return m_EquipItemData->m_equipDetailType; }
EQUIP_GRADE EquipItemInfo::GetEquipGrade() const { return m_EquipItemData->m_Grade; }
const std::string& EquipItemInfo::GetEquipTemplateName() const { return m_EquipItemData->m_strTemplate; }

float EquipItemInfo::GetRateEnchantCount() const {
    // A row that asks for no copies answers 0 instead of dividing by zero. Otherwise 3 copies of 4
    // give 0.75.
    if (!m_EquipEnchantData || m_EquipEnchantData->m_EnchantCount <= 0) return 0;
    return static_cast<float>(GetItemCount() / m_EquipEnchantData->m_EnchantCount);
}

std::string EquipItemInfo::GetWeaponEnchantEffect() const {
    return m_EquipEnchantData ? m_EquipEnchantData->m_EnchantWeaponEffect : "";
}

bool EquipItemInfo::HasNextEnchantLevel() const {
    // The row in use may belong to a lower level. A piece at level 7 that rests on the row of
    // level 5 has no next level.
    return m_EquipEnchantData && m_EquipEnchantData->m_EnchantValue == GetItemLevel() && GetNextEnchantData();
}

const rtDataEquipEnchant* EquipItemInfo::GetNextEnchantData() const {
    const int nLevel = GetItemLevel();
    return nLevel < std::numeric_limits<int>::max() ? ItemManager::GetEquipEnchantData(GetEquipGrade(), nLevel + 1)
                                                    : nullptr;
}
