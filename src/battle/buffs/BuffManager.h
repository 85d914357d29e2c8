#pragma once

#include <memory>
#include <vector>

#include "battle/buffs/Buff.h"

class rtDataBuffItem;
struct HitInfo;

/// An actor's running buffs and its passives. Whatever a buff sets off may add buffs or clear them all.
class BuffManager {
public:
    void Init(Unit* ownerUnit) { m_OwnerUnit = ownerUnit; }
    void InitEvent(CorvaneEventListenerBuffParam activeBuffEvent, CorvaneEventListenerBuffParam deactiveBuffEvent);

    /// The buffs of the hit's skill, in order, up to the first that the owner resists.
    void AddBuff(const HitInfo& hitInfo);
    /// Starts a buff, or refreshes a running one of the same row or of a grade no higher. None for a type without a
    /// class.
    Buff* AddBuff(const rtDataBuff* buffData, SkillInfoPtr skillInfo, Unit* unitAttacker);
    /// A time above 0 replaces the rows' own.
    void AddBuff(const rtDataBuffItem* buffItem, float fRemainTime);
    /// The resistance roll; true when the buff takes hold.
    bool CheckCatchBuff(BUFF_TYPE type) const;

    void OnUpdate();
    /// Passives stay.
    void OnAllBuffClear();
    void UpdateBuffAbilityInfo(AbilityInfo& total) const;

    void OnHit();
    void OnEnemyHit(double dDamage);
    void OnEnemyDead(double dDamage);

    /// There is at most one passive of a type.
    void AddPassiveBuff(BUFF_TYPE type);
    void DelPassiveBuff(BUFF_TYPE type);

    const std::vector<Buff*>& GetUseBuffs() const { return m_listUseBuff; }
    /// The running buff made from that row.
    Buff* GetUseBuff(int nIndex) const;
    Buff* GetUseBuff(BUFF_TYPE type) const;
    bool IsUseHoldConditionBuff() const;
    bool IsUsableHitMotionBuff() const;
    bool IsAggro() const { return GetUseBuff(BT_AGGRO) != nullptr; }
    bool IsBuffHollyBullet() const { return GetUseBuff(BT_HOLLYBULLET) != nullptr; }

    /// The first is raised for a refresh too.
    CorvaneEventListenerBuffParam OnActiveBuffEvent, OnDeactiveBuffEvent;

private:
    Buff* FindRefreshable(const rtDataBuff& buffData) const;
    /// Puts an ended or a new buff of that type among the running ones.
    Buff* CreateBuff(BUFF_TYPE type);
    /// A buff that ran out is told of once it has ended; one cleared away, before.
    void EndBuff(size_t position, bool bTellFirst);
    template <class Notice>
    void TellAll(Notice notice);

    Unit* m_OwnerUnit = nullptr;
    std::vector<std::unique_ptr<Buff>> m_listAllBuff, m_listUsePassiveBuff;
    std::vector<Buff*> m_listUseBuff, m_listUnUseBuff;
    int m_nClearCount = 0;
};
