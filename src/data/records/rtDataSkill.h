#pragma once

#include "data/records/CommDefine.h"
#include "data/tables/rtData.h"

/// A lasting effect that a skill or an item puts on a unit.
class rtDataBuff : public rtData {
    QUORVI_RECORD(rtData, Buff);
    QUORVI_RECORD_FIELDS(m_strName, m_buffKind, m_buffType, m_buffTargetType, m_nBuffGrade, m_buffTime, m_buffValue,
                         m_buffValue2, m_bBuffDuplication, m_strAnimationName, m_buffHeadEffect, m_strEffectName,
                         m_strEffectBoneName, m_strIconName);

    std::string m_strName;
    CommDefine::BUFF_KIND m_buffKind = CommDefine::BK_Buff;
    CommDefine::BUFF_TYPE m_buffType{};
    CommDefine::BUFF_TARGET_TYPE m_buffTargetType = CommDefine::BTT_ENEMY;
    /// Among buffs of one type and kind, decides which is renewed.
    int32_t m_nBuffGrade = 0;
    /// Seconds.
    float m_buffTime = 0;
    /// A rate, an amount or a number of spawns, by type.
    float m_buffValue = 0;
    /// A clone count, enemy index, skill index or period in seconds, by type.
    int32_t m_buffValue2 = 0;
    /// Whether each application adds another buff rather than renewing the one that is active.
    bool m_bBuffDuplication = false;
    std::string m_strAnimationName;
    bool m_buffHeadEffect = false;
    std::string m_strEffectName;
    std::string m_strEffectBoneName;
    std::string m_strIconName;
};

/// An attack, an active or passive skill, or a rune of a hero skill.
class rtDataSkill : public rtData {
    QUORVI_RECORD(rtData, Skill);
    QUORVI_RECORD_FIELDS(m_strName, m_strDesc, m_strSimpleDesc, m_strAniName, m_skillType, m_skillDetailType,
                         m_attackDistanceType, m_DamageRate, m_skillAttackTargetType, m_skillAttackTargetRangeType,
                         m_attackRange, m_WideAttackRange, m_skillAttackDamageType, m_attackDamageRateDistance,
                         m_skillAttackKnockBackDistance, m_attackAngle, m_projectileSpeed, m_projectileHitEffect,
                         m_skillAbilityType, m_skillAbilityValue, m_coolTime, m_strIconName, m_SkillStartHpPercent,
                         m_SkillUseMaxCount, m_SkillUseStartCoolTime, m_RuneSkillValue, m_RuneEffect,
                         m_SkillLearnConditionIndex, m_SkillLearnCost);

    std::string m_strName;
    std::string m_strDesc;
    std::string m_strSimpleDesc;
    /// The animation state, and the key of its events in the model info.
    std::string m_strAniName;
    CommDefine::SKILL_TYPE m_skillType = CommDefine::ST_NORMAL;
    CommDefine::SKILL_DETAIL_TYPE m_skillDetailType{};
    CommDefine::ATTCK_DISTANCE_TYPE m_attackDistanceType = CommDefine::ADT_SHORT;
    /// By combo step; later steps use the last value, and no values mean 1.
    std::vector<float> m_DamageRate;
    CommDefine::SKILL_ATTACK_TARGET_TYPE m_skillAttackTargetType = CommDefine::SATT_ENEMY;
    CommDefine::SKILL_ATTACK_TARGET_RANGE_TYPE m_skillAttackTargetRangeType = CommDefine::SATRT_TARGET;
    float m_attackRange = 0;
    float m_WideAttackRange = 0;
    CommDefine::SKILL_ATTACK_DAMAGE_TYPE m_skillAttackDamageType{};
    std::vector<float> m_attackDamageRateDistance;
    float m_skillAttackKnockBackDistance = 0;
    float m_attackAngle = 0;
    float m_projectileSpeed = 0;
    std::string m_projectileHitEffect;
    /// What a passive skill raises.
    CommDefine::AbilityType m_skillAbilityType{};
    float m_skillAbilityValue = 0;
    /// Seconds.
    float m_coolTime = 0;
    std::string m_strIconName;
    /// The fraction of its HP at which a monster starts to use the skill; 0 for any.
    float m_SkillStartHpPercent = 0;
    /// Uses in one life; 0 for no limit.
    int32_t m_SkillUseMaxCount = 0;
    /// Seconds before the first use.
    float m_SkillUseStartCoolTime = 0;
    /// A count of clones or hits, by kind.
    int32_t m_RuneSkillValue = 0;
    std::string m_RuneEffect;
    /// The rune that must be learnt first.
    int32_t m_SkillLearnConditionIndex = 0;
    /// Gems.
    int32_t m_SkillLearnCost = 0;

    /// The next step of a combo.
    rtDataLinkOne<rtDataSkill> linkSkillNext{this, "linkSkillNext"};
    rtDataLinkList<rtDataBuff> m_linkBuff{this, "linkBuff"};
};

/// A skill of the hero, which is used through one of its runes.
class rtDataPlayerSkill : public rtData {
    QUORVI_RECORD(rtData, PlayerSkill);
    QUORVI_RECORD_FIELDS(m_strName, m_strIconName);

    std::string m_strName;
    std::string m_strIconName;

    rtDataLinkList<rtDataSkill> m_linkSkillRune{this, "linkItemRune"};
};
