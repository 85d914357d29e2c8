#pragma once

#include "player/PlayerTypes.h"
#include "player/stats/ActorUnitInfo.h"
#include "player/stats/PlayerSkillInfo.h"

/// The hero's record: base stats from enchant levels, ups from equipment, artifacts and title names.
///
/// It shares the collections it is given. A later change to one shows in the totals after the next setter call.
class PlayerUnitInfo : public ActorUnitInfo {
public:
    void SetInfo(const rtDataPlayer* row);

    void SetLearnSkillInfo(std::shared_ptr<const LearnedSkillList> skills) { m_listLearnSkill = std::move(skills); }
    /// Equips the learned skill of each slot, with the slot's rune.
    void SetActiveSkillInfo(const SkillSlots& slots);
    const SkillList& GetActiveSkills() const override { return m_listEquipedActiveSkill; }
    /// Ends the cool-down of every learned skill.
    void InitSkillCoolTime();
    /// The totals with the running buffs, and the next level's preview with the same buffs beside them.
    void OnUpdate(UnitInfoOwner& owner) override;

    void SetEnchant(std::shared_ptr<const EnchantList> enchants);
    void SetEquipItem(std::shared_ptr<const EquipMap> equipment);
    void SetArtifactItem(std::shared_ptr<const ArtifactList> artifacts);
    void SetTitleItem(std::shared_ptr<const TitleMap> titles);

    /// 0 for an ability that has no entry.
    int GetUnitEnchantLevel(MainAbilityType type) const;
    const EquipMap& GetEquipItems() const { return *m_dicEquipedItemInfo; }
    std::shared_ptr<EquipItemInfo> GetEquipItem(EQUIP_DETAIL_TYPE slot) const;
    const AbilityInfo& GetEquipAbilityInfo() const { return m_EquipAbilityInfo; }
    const AbilityInfo& GetArtifactAbilityInfo() const { return m_ArtifactAbilityInfo; }
    const AbilityInfo& GetTitleNameAbilityInfo() const { return m_TitleNameAbilityInfo; }

    const rtDataPlayer* m_rtPlayerData = nullptr;

protected:
    std::shared_ptr<const LearnedSkillList> m_listLearnSkill = std::make_shared<LearnedSkillList>();
    /// In slot order; each is one of the learned skills.
    SkillList m_listEquipedActiveSkill;

private:
    void SetNormalSkillInfo() override;
    void UpdateSkill() override;
    void CalUnitAbility(MainAbilityType type, float level);
    void CalUnitEnchantAbilityInfo() override;
    void CalEquipItemAbilityInfo() override;
    void CalArtifactItemAbilityInfo() override;
    void CalTitleItemAbilityInfo() override;
    void CalBaseAbilityInfo() override;
    void CalNextUpgradeTotals();
    const UnitAbilityInfo& NextUpgradeTotals() const override { return m_TotalUnitNextUpgradeAbilityInfo; }

    UnitAbilityInfo m_UnitNextUpgradeAbilityInfo, m_TotalUnitNextUpgradeAbilityInfo;
    AbilityInfo m_EquipAbilityInfo, m_ArtifactAbilityInfo, m_TitleNameAbilityInfo;
    std::shared_ptr<const EnchantList> m_listUnitEnchant = std::make_shared<EnchantList>();
    std::shared_ptr<const EquipMap> m_dicEquipedItemInfo = std::make_shared<EquipMap>();
    std::shared_ptr<const ArtifactList> m_listArtifact = std::make_shared<ArtifactList>();
    std::shared_ptr<const TitleMap> m_dicTitle = std::make_shared<TitleMap>();
};
