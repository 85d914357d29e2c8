#pragma once

#include "engine/core/Handle.h"

class CloneOneSelf;
class Unit;

/// The battle mode as skills and buffs see it.
class UnitMode {
public:
    /// The hero began, or ended, a skill whose kills count as a streak.
    virtual void StartKillCount(int nSkillIndex) = 0;
    virtual void CalKillCount() = 0;
    /// A skill with the gold ability struck.
    virtual void GoldReward(Unit* owner, float fRate) = 0;
    /// None when the clone could not be made.
    virtual CloneOneSelf* CreateClone(Unit* master, int nIndex) = 0;
    virtual void CreateSpawnBuffMonster(Unit* owner, int nMonsterIndex) = 0;

protected:
    ~UnitMode() = default;
};

/// A reference to a mode that reads as empty once it is gone, since pooled units outlive their battles.
class UnitModeLink {
public:
    UnitModeLink() = default;
    /// The mode is both a `UnitMode` and an `engine::Tracked`.
    template <class Mode>
    UnitModeLink(Mode* mode) : m_mode(mode), m_lifeline(mode) {}

    UnitMode* Get() const { return m_lifeline.IsAlive() ? m_mode : nullptr; }

private:
    UnitMode* m_mode = nullptr;
    engine::Lifeline m_lifeline;
};
