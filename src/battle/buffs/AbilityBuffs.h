#pragma once

#include <algorithm>

#include "battle/buffs/Buff.h"
#include "player/items/AbilityInfo.h"

/// Raises one ability by the value of the row that it started with.
template <BUFF_TYPE kType, AbilityType kAbility>
class BuffAbilityInterface : public Buff {
public:
    using Buff::Buff;
    BUFF_TYPE GetBuffType() const override { return kType; }
    void UpdateBuffAbilityInfo(AbilityInfo& total) const override { total.AddAbilityInfo(kAbility, m_fBonus); }

private:
    void Start() override {
        Buff::Start();
        // One buff may stop a unit, but not turn it backwards.
        const bool isSpeed = kType == BT_MOVE_SPEED || kType == BT_ATTACK_SPEED;
        m_fBonus = isSpeed ? std::max(m_BuffData->m_buffValue, -1.0f) : m_BuffData->m_buffValue;
    }

    float m_fBonus = 0;
};

using BuffAttackUp = BuffAbilityInterface<BT_ATTACK, AT_ATTACK_ABILITY_UP>;
using BuffSkillAttackUp = BuffAbilityInterface<BT_SKILLATTACK, AT_SKILL_ATTACK_DAMAGE_UP>;
using BuffDefenceUp = BuffAbilityInterface<BT_DEFENCE_UP, AT_DEFENCE_UP>;
using BuffMoveSpeed = BuffAbilityInterface<BT_MOVE_SPEED, AT_MOVE_SPEED_UP>;
using BuffAttackSpeed = BuffAbilityInterface<BT_ATTACK_SPEED, AT_ATTACK_SPEED_UP>;
using BuffGoldGetUp = BuffAbilityInterface<BT_GOLD_GAIN_UP, AT_GOLD_GAIN_UP>;
