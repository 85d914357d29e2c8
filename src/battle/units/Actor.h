#pragma once

#include "battle/hits/HitInfo.h"
#include "battle/units/Unit.h"
#include "engine/core/Listener.h"
#include "player/stats/BuffItemManager.h"

class HitDelayManager;

/// The unit, the damage, whether it was critical, and its type.
using CorvaneEventListenerDamageParam = engine::Listener<void(Unit*, double, bool, DAMAGE_TYPE)>;
using CorvaneEventListenerHealParam = engine::Listener<void(Unit*, double)>;
/// The unit, its HP and its maximum.
using CorvaneEventListenerHPGageParam = engine::Listener<void(Unit*, double, double)>;
using CorvaneEventListenerUnitHitInfoParam = engine::Listener<void(Unit*, const HitInfo&)>;

/// A unit that fights: it moves, thinks, uses skills, carries buffs, and turns hits into damage and death.
class Actor : public Unit, public BuffItemReceiver {
public:
    Actor();
    ~Actor() override;

    void SetEvent(CorvaneEventListenerDamageParam damageEvent, CorvaneEventListenerHealParam healEvent,
                  CorvaneEventListenerHPGageParam hpGageEvent, CorvaneEventListenerUnitHitInfoParam deadEvent);

    void InitState() override;
    void OnUpdate(GameModePhase phase) override;
    void OnPostUpdate() override;
    void OnPause(bool bPause) override;

    void OnSpawn() override;
    /// Leaves by its despawn skill, or else at once.
    void OnDeSpawn() override;
    void OnDead(const HitInfo& hitInfo) override;
    void OnHide() override;
    void OnPark() override;
    void OnRevival() override;
    void OnLevelUp(int nextLevel) override;
    virtual void OnRebirth() {}
    virtual void OnWin() {}

    void OnHit(const HitInfo& hitInfo) override;
    void OnDotHit(Unit* attacker, double damage) override;
    /// Takes that much HP, and then dies or reacts.
    void Damage(HitInfo hitInfo, double damage);
    void OnHeal(double heal, std::string_view effectName) override;
    /// The skill's first buff row decides whether this unit or the attacker gets them all.
    void OnBuff(const HitInfo& hitInfo) override;
    void AddBuffItem(const rtDataBuffItem* item, float fRemainTime) override;
    /// Gives or takes the passives that go with the record's abilities.
    void SetEquipPassiveBuff();

    void SetUnitInfo(std::shared_ptr<UnitInfo> unitInfo) override;
    /// Ignored while a buff holds the unit.
    void SetSpeed(float speed) override;
    /// A master also decides the unit's side.
    void SetMasterUnit(Unit* master) override;
    Unit* GetMasterUnit() const final { return m_masterUnit; }
    void AddTargetUnit(Unit* target) override;

    StateManager* GetStateManager() const final { return m_StateManager.get(); }
    BuffManager* GetBuffManager() const final { return m_BuffManager.get(); }
    SkillManager* GetSkillManager() const final { return m_SkillManager.get(); }
    AI* GetAI() const final { return m_AI.get(); }

    CorvaneEventListenerDamageParam OnDamageEvent;
    CorvaneEventListenerHealParam OnHealEvent;
    /// Raised in every update, changed or not.
    CorvaneEventListenerHPGageParam OnHPGageEvent;
    /// The hit holds the damage that killed.
    CorvaneEventListenerUnitHitInfoParam OnDeadEvent;

protected:
    void OnDestroyed() override;
    void CreateManager() override;
    void InitManager() override;
    std::unique_ptr<UnitAnimationEvent> CreateAniEvent() const override;

    bool CanBeHit() const { return m_bActive && IsReady() && !m_bDead; }
    virtual double CalDotHitDamage(double damage) const { return damage; }
    /// Takes the target for what it is to that unit, which is this one or its master.
    void TakeSideOf(const Unit& leader, Unit* target);
    void AddAllyUnit(Unit* unit);
    void AddEnemyUnit(Unit* unit);

    std::unique_ptr<BuffManager> m_BuffManager;
    std::unique_ptr<StateManager> m_StateManager;
    std::unique_ptr<SkillManager> m_SkillManager;
    std::unique_ptr<AI> m_AI;

private:
    std::unique_ptr<HitDelayManager> m_HitDelayManager;
    engine::Handle<Unit> m_masterUnit;
};
