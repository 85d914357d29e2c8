#pragma once

#include "battle/hits/HitInfo.h"

/// Decides how a unit reacts to a hit that it survives.
namespace HitRule {

/// `SADT_NONE` for a fake hit, `SADT_NORMAL` to flinch, `SADT_KNOCKBACK` to be knocked down. An active skill is never
/// interrupted, and a normal attack only by a knock-back.
SKILL_ATTACK_DAMAGE_TYPE OnHitDefaultRule(const Unit& unit, const HitInfo& hitInfo);

}  // namespace HitRule
