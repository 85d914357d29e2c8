#pragma once

#include "battle/buffs/Buff.h"
#include "battle/units/Actor.h"
#include "foundation/CorvaneEventListener.h"
#include "player/stats/PlayerUnitInfo.h"

/// The hero. It wears its equipment, reports its buffs, and is never hidden by its death.
class Player : public Actor {
public:
    UNIT_TYPE GetUnitType() const override { return UT_PLAYER; }
    UNIT_DETAIL_TYPE GetUnitDetailType() const override { return UDT_ALLY; }
    std::shared_ptr<PlayerUnitInfo> GetPlayerUnitInfo() const { return GetUnitInfoAs<PlayerUnitInfo>(); }

    /// The last listener hears why a skill button did nothing.
    void SetEvent(CorvaneEventListenerDamageParam damageEvent, CorvaneEventListenerHealParam healEvent,
                  CorvaneEventListenerHPGageParam hpGageEvent, CorvaneEventListenerUnitHitInfoParam deadEvent,
                  CorvaneEventListenerBuffParam activeBuffEvent, CorvaneEventListenerBuffParam deactiveBuffEvent,
                  CorvaneEventListenerStringParam alramLineEvent);

    /// Changes its stats, its looks and its passives.
    void SetEquipItem(std::shared_ptr<const EquipMap> equipment);
    /// Whether the skill started.
    bool UseActiveSkill(int nSkillIndex);
    void SetUseAutoActiveSkill(bool bUse);
    bool IsPlayingDeadAnimation() const;

    void OnDead(const HitInfo& hitInfo) override;
    void OnRebirth() override;
    void OnWin() override;

    /// Shows the equipment on any model of the hero; an empty slot shows the bare part.
    static void ChangeEquipModel(ModelControl* model, const EquipMap& equipment);

    CorvaneEventListenerBuffParam OnActiveBuffEvent, OnDeactiveBuffEvent;

protected:
    void CreateManager() override;
    void InitManager() override;

private:
    void OnAddBuff(Buff* buff) { OnActiveBuffEvent(buff); }
    void OnSubBuff(Buff* buff) { OnDeactiveBuffEvent(buff); }
};

/// A hero that cannot die.
class TutorialPlayer : public Player {
public:
    void OnHit(const HitInfo& hitInfo) override;
    void OnDead(const HitInfo&) override {}
};

/// Another player's hero, as an opponent.
class PKPlayer : public Player {
public:
    UNIT_TYPE GetUnitType() const override { return UT_PK; }
    UNIT_DETAIL_TYPE GetUnitDetailType() const override { return UDT_MONSTER; }

private:
    void CreateManager() override;
};
