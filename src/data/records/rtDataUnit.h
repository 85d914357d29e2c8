#pragma once

#include "data/records/rtDataSkill.h"

/// A rule by which a monster flees.
class rtDataAIEscape : public rtData {
    QUORVI_RECORD(rtData, AIEscape);
    QUORVI_RECORD_FIELDS(m_eEscapeType, m_fEscapeValue, m_nEscapeRate);

    CommDefine::EscapeType m_eEscapeType{};
    /// The fraction of its HP at or below which it flees.
    float m_fEscapeValue = 0;
    /// Percent.
    int32_t m_nEscapeRate = 0;
};

/// What the hero, monsters and guardians have in common.
class rtDataUnit : public rtData {
    QUORVI_RECORD(rtData, Unit);
    QUORVI_RECORD_FIELDS(m_strName, m_strTemplate, m_Scale, m_attackDelay, m_moveSpeed, m_findEnemyDistance,
                         m_findAllyAttackDistance, m_gamePoint, m_VariationsTextuerName, m_strMaterialName, m_IconName);

    std::string m_strName;
    /// The model.
    std::string m_strTemplate;
    float m_Scale = 1;
    /// Seconds between normal attacks.
    float m_attackDelay = 0;
    float m_moveSpeed = 0;
    float m_findEnemyDistance = 0;
    /// Within this a monster joins the fight of an ally; 0 for never.
    float m_findAllyAttackDistance = 0;
    /// Earned for killing the unit.
    int32_t m_gamePoint = 0;
    std::string m_VariationsTextuerName;
    std::string m_strMaterialName;
    std::string m_IconName;

    rtDataLinkOne<rtDataSkill> linkSkillNormal{this, "linkSkillNormal"};
    rtDataLinkList<rtDataSkill> linkSkillActive{this, "linkSkillActive"};
    rtDataLinkOne<rtDataSkill> linkSkillSpawn{this, "linkSkillSpawn"};
    rtDataLinkOne<rtDataSkill> linkSkillDeSpawn{this, "linkSkillDeSpawn"};
};

/// The hero.
class rtDataPlayer : public rtDataUnit {
    QUORVI_RECORD(rtDataUnit, Player);

    rtDataLinkList<rtDataPlayerSkill> linkPlayerSkillActive{this, "linkPlayerSkillActive"};
};

/// A monster. Its rates are factors on the growth curves at its level.
class rtDataEnemy : public rtDataUnit {
    QUORVI_RECORD(rtDataUnit, Enemy);
    QUORVI_RECORD_FIELDS(m_MonsterType, m_MonsterGroupID, m_AttackApplyRate, m_SkillAttackApplyRate, m_DefenceApplyRate,
                         m_HPApplyRate, m_RewardGoldApplyRate, m_fExpRate, m_AbilityTypeList, m_AbilityValueList,
                         m_nRGBNameColor, m_nEscapeMaxCount);

    CommDefine::MONSTER_TYPE m_MonsterType{};
    /// Kill quests count by these.
    std::vector<int32_t> m_MonsterGroupID;
    float m_AttackApplyRate = 1;
    float m_SkillAttackApplyRate = 1;
    float m_DefenceApplyRate = 1;
    float m_HPApplyRate = 1;
    float m_RewardGoldApplyRate = 1;
    float m_fExpRate = 0;
    std::vector<CommDefine::AbilityType> m_AbilityTypeList;
    std::vector<float> m_AbilityValueList;
    /// 0xRRGGBB; 0 or less shows white.
    int32_t m_nRGBNameColor = 0;
    int32_t m_nEscapeMaxCount = 0;

    rtDataLinkList<rtDataAIEscape> linkAIEscape{this, "linkAIEscape"};
};

/// A companion of the hero.
class rtDataGuardian : public rtDataUnit {
    QUORVI_RECORD(rtDataUnit, Guardian);
    QUORVI_RECORD_FIELDS(m_AttackApplyRate, m_SkillAttackApplyRate, m_DefenceApplyRate, m_HPApplyRate);

    float m_AttackApplyRate = 1;
    float m_SkillAttackApplyRate = 1;
    float m_DefenceApplyRate = 1;
    float m_HPApplyRate = 1;
};
