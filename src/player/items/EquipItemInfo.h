#pragma once

#include "player/items/AbilityInfo.h"
#include "player/items/ItemInfo.h"

/// A piece of equipment. Its level is the enchant level, its count the copies collected toward the next one.
class EquipItemInfo : public ItemInfo {
public:
    void SetEquipData(const rtDataEquip* itemData, std::shared_ptr<CEquipItemInfo> baseInfo);
    /// Follows a change of the record's level or sub abilities.
    void SetEquipInfo(std::shared_ptr<CEquipItemInfo> baseInfo);
    void SetAbility();

    void SetEquiped(bool bEquiped) override { m_bEquiped = bEquiped; }
    bool GetEquiped() const override { return m_bEquiped; }
    EQUIP_DETAIL_TYPE GetEquipDeatilType() const override;
    EQUIP_GRADE GetEquipGrade() const override;
    float GetAttackRateValue() const override { return m_fAttackRateValue; }
    float GetDefenceRateValue() const override { return m_fDefenceRateValue; }
    float GetSkillAttackRateValue() const override { return m_fSkillAttackRateValue; }
    float GetHPRateValue() const override { return m_fHPRateValue; }

    const rtDataEquip* GetEquipData() const { return m_EquipItemData; }
    /// The row of its level, else of the grade's highest lower level. Null only when the grade has no row at all.
    const rtDataEquipEnchant* GetEquipEnchantData() const { return m_EquipEnchantData; }
    const std::shared_ptr<CEquipItemInfo>& GetEquipItemInfo() const { return m_EquipItemInfo; }
    const AbilityInfo& GetAbilityInfo() const { return m_AbilityInfo; }
    /// The model that the hero wears.
    const std::string& GetEquipTemplateName() const;
    /// 1 or more when there are copies enough for the next enchant.
    float GetRateEnchantCount() const;
    std::string GetWeaponEnchantEffect() const;
    /// Whether the tables hold a level above its own.
    bool HasNextEnchantLevel() const;
    /// The enchant one level up, if the table has one; none past the highest level a save can hold.
    const rtDataEquipEnchant* GetNextEnchantData() const;

private:
    std::shared_ptr<CEquipItemInfo> m_EquipItemInfo;
    const rtDataEquip* m_EquipItemData = nullptr;
    const rtDataEquipEnchant* m_EquipEnchantData = nullptr;
    AbilityInfo m_AbilityInfo;
    float m_fAttackRateValue = 0, m_fDefenceRateValue = 0, m_fSkillAttackRateValue = 0, m_fHPRateValue = 0;
    bool m_bEquiped = false;
};
