#pragma once

#include "battle/buffs/Buff.h"

/// Keeps its owner from acting.
class BuffConditionInterface : public Buff {
public:
    using Buff::Buff;
    bool IsHoldCondition() const override { return true; }
};

/// Also stops the animation, and with it all flinching.
class BuffFreezing : public BuffConditionInterface {
public:
    using BuffConditionInterface::BuffConditionInterface;
    BUFF_TYPE GetBuffType() const override { return BT_FREEZING; }
    bool IsUsableHitMotion() const override { return false; }
    void OnEnd() override;

private:
    void Start() override;
};

/// The next direct hit shakes it off.
class BuffStun : public BuffConditionInterface {
public:
    using BuffConditionInterface::BuffConditionInterface;
    BUFF_TYPE GetBuffType() const override { return BT_STUN; }
    void OnHit() override { m_bActive = false; }
};

/// Enemies that can see its owner attack nobody else.
class BuffAggro : public Buff {
public:
    using Buff::Buff;
    BUFF_TYPE GetBuffType() const override { return BT_AGGRO; }
};
