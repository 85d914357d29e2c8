#pragma once

#include <vector>

#include "data/records/rtDataUnit.h"
#include "player/stats/UnitInfo.h"

/// The record of a fighting unit: its table row, its skills, and totals made of base stats and percentage ups.
/// Nothing that comes from the row may be asked before `SetInfo`.
class ActorUnitInfo : public UnitInfo {
public:
    ActorUnitInfo() { m_TotalUnitAbilityInfo.Init(); }

    /// Takes skills and stats from the row, and fills HP.
    void SetInfo(const rtDataUnit* row);
    void InitInfo() override { m_dCurHp = GetMaxHp(); }
    /// Sums the totals anew with the running buffs, counts cool-downs and drops used-up items.
    void OnUpdate(UnitInfoOwner& owner) override;
    virtual void CalAbilityInfo();

    const rtDataUnit* GetUnitData() const override { return m_rtUnitData; }
    int GetUnitIndex() const override { return m_rtUnitData->Index; }
    std::string GetUnitViewName() const override { return m_rtUnitData->m_strName; }
    std::string GetUnitModelName() const override { return m_rtUnitData->m_strTemplate; }
    std::string GetUnitSkinName() const override { return m_rtUnitData->m_VariationsTextuerName; }
    std::string GetMaterialName() const override { return m_rtUnitData->m_strMaterialName; }
    float GetUnitScale() const override { return m_rtUnitData->m_Scale; }
    float GetAttackDelayTime() const override { return m_rtUnitData->m_attackDelay; }
    float GetFindEnemyDistance() const override { return m_rtUnitData->m_findEnemyDistance; }
    float GetFindAllyAttackDistance() const override { return m_rtUnitData->m_findAllyAttackDistance; }

    double AddHp(double amount) override;
    std::shared_ptr<GameItemInfo> GetGameItem(GAMEITEM_TYPE type) const override;
    bool SetGameItem(const std::shared_ptr<GameItemInfo>& item, bool bUse) override;

    /// The stats before any ups.
    const UnitAbilityInfo& GetUnitAbilityInfo() const { return m_UnitAbilityInfo; }
    double GetNextUpgradeMaxHp() const { return NextUpgradeTotals().m_dMaxHp; }
    double GetNextUpgradeAttackValue() const { return NextUpgradeTotals().m_dAttackValue; }
    double GetNextUpgradeDefenceValue() const { return NextUpgradeTotals().m_dDefenceValue; }
    double GetNextUpgradeSkillAttackValue() const { return NextUpgradeTotals().m_dSkillAttackValue; }

protected:
    virtual void SetSkillInfo();
    virtual void SetNormalSkillInfo();
    void SetActiveSkillInfo();
    virtual void UpdateSkill();
    /// Lets the normal attack's last step lead back to its first.
    void CloseComboRing();

    virtual void SetBaseAbilityInfo();
    virtual void CalUnitEnchantAbilityInfo() {}
    virtual void CalEquipItemAbilityInfo() {}
    virtual void CalArtifactItemAbilityInfo() {}
    virtual void CalTitleItemAbilityInfo() {}
    /// The totals without buffs.
    virtual void CalBaseAbilityInfo();
    virtual const UnitAbilityInfo& NextUpgradeTotals() const { return m_TotalUnitAbilityInfo; }

    const rtDataUnit* m_rtUnitData = nullptr;
    UnitAbilityInfo m_UnitAbilityInfo;
    /// The record's own ups.
    AbilityInfo m_AbilityInfo;

private:
    static SkillInfoPtr GetLastNormalSkillInfo(const SkillInfoPtr& first);
    void UpdateTotalAbilityInfo(UnitInfoOwner* owner);
    void UpdateGameItem(UnitInfoOwner& owner);

    std::vector<std::shared_ptr<GameItemInfo>> m_listUseGameItem;
};
