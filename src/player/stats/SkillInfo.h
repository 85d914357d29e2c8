#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/rtDataSkill.h"

class SkillInfo;
using SkillInfoPtr = std::shared_ptr<SkillInfo>;
using SkillList = std::vector<SkillInfoPtr>;

/// One skill row as a unit holds it: its cool-downs, its remaining uses and the next step of its combo.
class SkillInfo {
public:
    SkillInfo();
    virtual ~SkillInfo() = default;
    /// A record bound to the row; none without a row.
    static SkillInfoPtr Create(const rtDataSkill* skillData);

    /// Binds the row and builds its combo chain. The running cool-down stays; without a row nothing changes.
    void SetInfo(const rtDataSkill* skillData);
    /// Counts the waits down by this frame's time.
    void OnUpdate();

    /// Starts the cool-down, shortened by that many seconds.
    virtual void UsedSkill(float fDownTime);
    /// An index past the end takes the last rate; a row without rates gives 1.
    virtual float GetSkillDamageRate(int nIndex) const;
    virtual int GetParentSkillIndex() const { return GetSkillIndex(); }
    virtual int GetSkillContinueCount() const { return 0; }

    /// Shortens both the remaining cool-down and its length.
    void SetCurCoolTimeDown(float fDownTime);
    void InitSkillCoolTime() { m_fSkillCoolTime = 0; }
    float GetCurCoolTime() const { return m_fSkillCoolTime; }
    float GetMaxCoolTime() const { return m_fSkillMaxCoolTime; }
    bool IsUsable() const { return m_fSkillCoolTime <= 0; }
    /// Whether the short wait that follows the cool-down is over too.
    bool IsAutoUsable() const { return m_fAutoSkillCoolTime <= 0; }

    /// Unlocks, for good, a skill that waits for its owner to be wounded this far.
    void SetMonsterHpRate(float fRate);
    bool IsMonsterActiveSkillUsable() const;
    /// A skill unlocked by wounds skips the attack delay the first time.
    bool CheckUsableImmediatelyMonsterActiveSkill() const;

    SkillInfoPtr GetNextComboSkillInfo() const;
    /// Leads the end of a chain on to a record that is owned elsewhere, as a ring's first step is.
    void SetNextComboSkillInfo(const SkillInfoPtr& next);

    int GetSkillIndex() const { return m_rtSkillData->Index; }
    const std::string& GetSkillName() const { return m_rtSkillData->m_strName; }
    const std::string& GetSkillIconName() const { return m_rtSkillData->m_strIconName; }
    const std::string& GetSkillAniName() const { return m_rtSkillData->m_strAniName; }
    SKILL_TYPE GetSkillType() const { return m_rtSkillData->m_skillType; }
    SKILL_DETAIL_TYPE GetSkillDetailType() const { return m_rtSkillData->m_skillDetailType; }
    ATTCK_DISTANCE_TYPE GetSkillAttackDistanceType() const { return m_rtSkillData->m_attackDistanceType; }
    float GetAttackRange() const { return m_rtSkillData->m_attackRange; }
    float GetWideAttackRange() const { return m_rtSkillData->m_WideAttackRange; }
    SKILL_ATTACK_TARGET_TYPE GetAttackTargetType() const { return m_rtSkillData->m_skillAttackTargetType; }
    SKILL_ATTACK_TARGET_RANGE_TYPE GetAttackTargetRangeType() const {
        return m_rtSkillData->m_skillAttackTargetRangeType;
    }
    float GetAttackAngle() const { return m_rtSkillData->m_attackAngle; }
    SKILL_ATTACK_DAMAGE_TYPE GetSkillDamageType() const { return m_rtSkillData->m_skillAttackDamageType; }
    float GetKnockBackDistance() const { return m_rtSkillData->m_skillAttackKnockBackDistance; }
    float GetProjectileSpeed() const { return m_rtSkillData->m_projectileSpeed; }
    const std::string& GetProjectileHitEffect() const { return m_rtSkillData->m_projectileHitEffect; }
    int GetRuneSkillValue() const { return m_rtSkillData->m_RuneSkillValue; }
    const std::string& GetRuneEffect() const { return m_rtSkillData->m_RuneEffect; }
    const std::vector<const rtDataBuff*>& GetBuffInfo() const { return m_rtSkillData->m_linkBuff.ToList(); }
    /// The row's ability value when it is of that type, else 0.
    float GetSkillAbilityValue(AbilityType type) const;
    /// False for a skill whose hits only bring buffs.
    bool DealsDamage() const { return GetSkillType() != ST_PASSIVE && GetSkillDamageType() != SADT_NONE; }

    /// Never null: a blank row stands in until one is bound.
    const rtDataSkill* m_rtSkillData;

private:
    void Bind(const rtDataSkill& skillData);

    SkillInfoPtr m_NextComboSkillInfo;
    std::weak_ptr<SkillInfo> m_ringStart;
    float m_fSkillMaxCoolTime = 0;
    float m_fSkillCoolTime = 0;
    float m_fAutoSkillCoolTime = 0;
    bool m_bSkillUsableStartByHpRate = false;
    int m_nSkillUseCount = 0;
    float m_fSkillUseStartCoolTime = 0;
    bool m_bFirstSkillUse = false;
};
