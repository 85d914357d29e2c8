#pragma once

#include "data/records/rtDataItem.h"

/// One enchant level of one grade of equipment.
class rtDataEquipEnchant : public rtData {
    QUORVI_RECORD(rtData, EquipEnchant);
    QUORVI_RECORD_FIELDS(m_Grade, m_EnchantValue, m_EnchantCount, m_EnchantCost, m_EnchantWeaponEffect,
                         m_SubAbilityChangeCost, m_SubAbilityUpgradeNumber, m_AttackRate, m_SkillAttackRate,
                         m_DefenceRate, m_HPRate);

    CommDefine::EQUIP_GRADE m_Grade = CommDefine::EG_NORMAL;
    /// The level.
    int32_t m_EnchantValue = 0;
    /// Copies needed for the next level.
    int32_t m_EnchantCount = 0;
    /// Gems.
    int32_t m_EnchantCost = 0;
    std::string m_EnchantWeaponEffect;
    /// Gems.
    int32_t m_SubAbilityChangeCost = 0;
    /// The tiers of options that can be drawn.
    std::vector<int32_t> m_SubAbilityUpgradeNumber;
    float m_AttackRate = 1;
    float m_SkillAttackRate = 1;
    float m_DefenceRate = 1;
    float m_HPRate = 1;
};

/// What it takes to compose equipment of one grade.
class rtDataEquipCompose : public rtData {
    QUORVI_RECORD(rtData, EquipCompose);
    QUORVI_RECORD_FIELDS(m_Grade, m_nMinLevel, m_nNeedCount, m_nMagicPowderCount, m_nCost, m_nRandomGroupID);

    CommDefine::EQUIP_GRADE m_Grade = CommDefine::EG_NORMAL;
    int32_t m_nMinLevel = 0;
    int32_t m_nNeedCount = 0;
    int32_t m_nMagicPowderCount = 0;
    /// Gems.
    int32_t m_nCost = 0;
    int32_t m_nRandomGroupID = 0;

    rtDataLinkOne<rtDataItem> linkMagicPowderItem{this, "linkMagicPowderItem"};
};

/// An option that equipment can roll.
class rtDataSubAbilityValueRate : public rtData {
    QUORVI_RECORD(rtData, SubAbilityValueRate);
    QUORVI_RECORD_FIELDS(m_GroupNumber, m_UpgradeNumber, m_AbilityWeight, m_AbilityType, m_AbilityValue);

    int32_t m_GroupNumber = 0;
    int32_t m_UpgradeNumber = 0;
    int32_t m_AbilityWeight = 0;
    CommDefine::AbilityType m_AbilityType{};
    float m_AbilityValue = 0;
};
