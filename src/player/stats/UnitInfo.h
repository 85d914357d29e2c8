#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "player/items/AbilityInfo.h"
#include "player/stats/SkillInfo.h"
#include "player/stats/UnitAbilityInfo.h"
#include "player/stats/UnitType.h"

class CharacterModelInfo;
class GameItemInfo;
class rtDataUnit;

/// The unit as its stat record sees it.
class UnitInfoOwner {
public:
    /// Adds the ups of the running buffs.
    virtual void AddBuffAbilities(AbilityInfo& total) = 0;
    virtual void ShowHolyBulletEffect(HollyBulletEffectUse eUseType, bool bUse) = 0;

protected:
    ~UnitInfoOwner() = default;
};

/// Answers what the battle asks about a unit. This base, for units that are only shown, has a neutral answer to all.
class UnitInfo {
public:
    UnitInfo() { m_TotalUnitAbilityInfo.m_fMoveSpeed = 10; }
    virtual ~UnitInfo() = default;

    /// Called when a unit takes the record.
    virtual void InitInfo() {}
    virtual void OnUpdate(UnitInfoOwner& /*owner*/) {}

    const std::shared_ptr<CharacterModelInfo>& GetCharacterModelInfo() const { return m_CharacterModelInfo; }
    /// A template only because the model record belongs to a higher layer.
    template <std::same_as<CharacterModelInfo> ModelInfo>
    void SetModelInfo(const std::shared_ptr<ModelInfo>& modelInfo) {
        m_CharacterModelInfo = modelInfo;
        m_strModelName = modelInfo ? modelInfo->m_strModelName : std::string();
    }

    virtual const rtDataUnit* GetUnitData() const { return nullptr; }
    virtual int GetUnitIndex() const { return 0; }
    /// A text key.
    virtual std::string GetUnitViewName() const { return {}; }
    virtual std::string GetUnitModelName() const { return m_strModelName; }
    virtual std::string GetUnitSkinName() const { return {}; }
    virtual std::string GetMaterialName() const { return {}; }
    virtual float GetUnitScale() const { return 1; }
    virtual engine::Color GetUnitNameColor() const { return engine::kWhite; }
    virtual float GetAttackDelayTime() const { return 0; }
    virtual float GetFindEnemyDistance() const { return kAnyDistance; }
    virtual float GetFindAllyAttackDistance() const { return kAnyDistance; }

    virtual float GetUnitRewardExpRate() const { return 0; }
    virtual float GetUnitRewardGoldApplyRate() const { return 0; }
    virtual double GetUnitRewardGold() const { return 0; }
    virtual int GetUnitGamePoint() const { return 0; }

    virtual int GetLevel() const { return 1; }
    virtual void ChangeLevel(int /*nNextLevel*/) {}

    double GetCurHp() const { return m_dCurHp; }
    /// Keeps HP between 0 and the maximum. Answers what a heal really added, or a loss as it was given.
    virtual double AddHp(double /*amount*/) { return 0; }
    void FillHp() { AddHp(GetMaxHp()); }

    /// Every bonus that applies to it now.
    const AbilityInfo& GetTotalAbilityInfo() const { return m_TotalAbilityInfo; }
    double GetMaxHp() const { return m_TotalUnitAbilityInfo.m_dMaxHp; }
    double GetAttackValue() const { return m_TotalUnitAbilityInfo.m_dAttackValue; }
    double GetDefenceValue() const { return m_TotalUnitAbilityInfo.m_dDefenceValue; }
    double GetSkillAttackValue() const { return m_TotalUnitAbilityInfo.m_dSkillAttackValue; }
    float GetCiriticlaDamageRateValue() const { return m_TotalUnitAbilityInfo.m_fCriticalDamageRateValue; }
    float GetCriticalUsableRateValue() const { return m_TotalUnitAbilityInfo.m_fCriticalUsableRateValue; }
    float GetMoveSpeed() const { return m_TotalUnitAbilityInfo.m_fMoveSpeed; }
    float GetMoveAniSpeed() const { return m_TotalUnitAbilityInfo.m_fMoveAniSpeed; }
    float GetAttackAniSpeed() const { return m_TotalUnitAbilityInfo.m_fAttackAniSpeed; }

    float GetShortDistanceDamageDownValue() const { return m_TotalAbilityInfo.m_fShortDistanceDamageDown; }
    float GetLongDistanceDamageDownValue() const { return m_TotalAbilityInfo.m_fLongDistanceDamageDown; }
    float GetAbilityBleedingResistValue() const { return m_TotalAbilityInfo.m_fBleedingResist; }
    float GetAbilityFreezingResistValue() const { return m_TotalAbilityInfo.m_fFreezingResist; }
    float GetAbilityStunResistValue() const { return m_TotalAbilityInfo.m_fStunResist; }
    float GetAbilityKnockBackResistValue() const { return m_TotalAbilityInfo.m_fKnockBackResist; }
    float GetAbilityMoveSpeedUpValue() const { return m_TotalAbilityInfo.m_fMoveSpeedUp; }
    float GetAbilityAttackSpeedUpValue() const { return m_TotalAbilityInfo.m_fAttackSpeedUp; }
    float GetAbilityHitGetHpValue() const { return m_TotalAbilityInfo.m_fHitGetHp; }
    float GetAbilityDeadGetHpValue() const { return m_TotalAbilityInfo.m_fDeadGetHp; }
    float GetAbilityRecoveryPerSecondValue() const { return m_TotalAbilityInfo.m_fRecoveryPerSecond; }
    float GetAbilityBossDamageUpValue() const { return m_TotalAbilityInfo.m_fBossDamageUp; }
    float GetAbilityHolyBulletDamageUpValue() const { return m_TotalAbilityInfo.m_fHolyBulletDamageUp; }
    float GetAbilityStunProbabilityUpValue() const { return m_TotalAbilityInfo.m_fStunProbabilityUp; }
    float GetAbilityBleedingProbabilityUpValue() const { return m_TotalAbilityInfo.m_fBleedingProbabilityUp; }
    float GetAbilityKnockBackProbabilityUpValue() const { return m_TotalAbilityInfo.m_fKnockBackProbabilityUp; }
    float GetAbilityFreezingProbabilityUpValue() const { return m_TotalAbilityInfo.m_fFreezingProbabilityUp; }
    float GetAbilityAttackAbilityUpValue() const { return m_TotalAbilityInfo.m_fAttackUp; }
    float GetAbilityDefenceUpValue() const { return m_TotalAbilityInfo.m_fDefenceUp; }
    float GetAbilityHpUpValue() const { return m_TotalAbilityInfo.m_fHpUp; }
    float GetAbilitySkillCoolTimeDownValue() const { return m_TotalAbilityInfo.m_fSkillCoolTimeDown; }
    float GetAbilityGoldGainUpValue() const { return m_TotalAbilityInfo.m_fGoldGainUp; }
    float GetAbilityTokenGainUpValue() const { return m_TotalAbilityInfo.m_fTokenGainUp; }

    /// Starts the cool-down of every active skill with that index.
    void UseSkill(int skillIndex);
    const SkillInfoPtr& GetNormalSkill() const { return m_NormalSkill; }
    virtual const SkillList& GetActiveSkills() const { return m_listActiveSkill; }
    /// The first active skill with that index; none when there is none.
    SkillInfoPtr GetActiveSkill(int skillIndex) const;
    SkillList GetUsableActiveSkills() const;
    const SkillList& GetPassiveSkills() const { return m_listPassiveSkill; }
    const SkillInfoPtr& GetSpawnSkill() const { return m_SpawnSkill; }
    const SkillInfoPtr& GetDespawnSkill() const { return m_DespawnSkill; }

    /// The first battle item of that kind in use.
    virtual std::shared_ptr<GameItemInfo> GetGameItem(GAMEITEM_TYPE) const { return nullptr; }
    /// Takes an item into use or out of it; false when that changes nothing.
    virtual bool SetGameItem(const std::shared_ptr<GameItemInfo>&, bool /*bUse*/) { return false; }

    static constexpr float kAnyDistance = 10000;

protected:
    SkillInfoPtr m_NormalSkill, m_SpawnSkill, m_DespawnSkill;
    SkillList m_listActiveSkill, m_listPassiveSkill;
    double m_dCurHp = 0;
    /// The base stats with all ups applied, and those ups: the record's own and the running buffs'.
    UnitAbilityInfo m_TotalUnitAbilityInfo;
    AbilityInfo m_TotalAbilityInfo;

private:
    std::shared_ptr<CharacterModelInfo> m_CharacterModelInfo;
    std::string m_strModelName;
};
