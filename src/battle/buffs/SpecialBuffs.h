#pragma once

#include "battle/buffs/Buff.h"
#include "battle/units/UnitList.h"

/// Shortens, once, the cool-downs of the owner's active skills other than the one that brought it.
class BuffSkillCoolTimeDown : public Buff {
public:
    using Buff::Buff;
    BUFF_TYPE GetBuffType() const override { return BT_SKILL_COOLTIME_DOWN; }

private:
    void Start() override;
};

/// Shadow clones that last as long as the buff. The rune of the skill that brought it names their row.
class BuffCloneOneSelf : public Buff {
public:
    using Buff::Buff;
    BUFF_TYPE GetBuffType() const override { return BT_CLONE_ONESELF; }
    void OnUpdate() override;
    void OnEnd() override;

private:
    void Start() override;
    void ShowLifeTime() const;

    UnitList m_listClone;
};

/// Summons monsters, once.
class BuffSpawn : public Buff {
public:
    using Buff::Buff;
    BUFF_TYPE GetBuffType() const override { return BT_SPAWN; }

private:
    void Start() override;
};

/// Turns the owner's plain strikes into holy bullets, at no cost.
class BuffHollyBullet : public Buff {
public:
    using Buff::Buff;
    BUFF_TYPE GetBuffType() const override { return BT_HOLLYBULLET; }
    /// None when the row names no skill.
    const SkillInfoPtr& GetHollyBulletSkillInfo() const { return m_HollyBulletSkillInfo; }

private:
    void Start() override;
    void CreateBuffEffect() override;
    void DeleteBuffEffect() override;

    SkillInfoPtr m_HollyBulletSkillInfo;
};
