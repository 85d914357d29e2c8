#pragma once

#include "battle/units/Actor.h"
#include "player/stats/MonsterUnitInfo.h"

/// An enemy, plain or boss. It alarms its allies when hit and dissolves after its death. The mode pays its rewards.
class Monster : public Actor {
public:
    UNIT_TYPE GetUnitType() const override { return UT_MONSTER; }

    using Actor::SetUnitInfo;
    void SetUnitInfo(std::shared_ptr<MonsterUnitInfo> info, bool bBoss, bool bUseBossSpawnEffect);
    void SetSpawnIndex(int nSpawnIndex) { m_nSpawnIndex = nSpawnIndex; }
    int GetSpawnIndex() const { return m_nSpawnIndex; }

    void OnSpawn() override;
    void OnHit(const HitInfo& hitInfo) override;
    void OnHitAlarm(Unit* unit, Unit* unitAttacker) override;
    void OnDead(const HitInfo& hitInfo) override;
    void OnHide() override;

private:
    void CreateManager() override;
    void InitManager() override;
    /// A metal monster bleeds a fixed amount.
    double CalDotHitDamage(double damage) const override;
    void RestoreMaterial();
    engine::Routine BossSpawnEffect(float showTime);
    engine::Routine Hide(float hideTime);

    std::shared_ptr<MonsterUnitInfo> m_MonsterUnitInfo;
    int m_nSpawnIndex = 0;
    bool m_bUseBossSpawnEffect = true;
};
