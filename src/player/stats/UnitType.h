#pragma once

#include "engine/core/Enum.h"

/// The kind of a unit. Searches also use the values as bit numbers.
QUORVI_ENUM(UNIT_TYPE, UT_NONE, UT_TUTORIAL_PLAYER, UT_PLAYER, UT_GUARDIAN, UT_CLONEONESELF, UT_MONSTER, UT_NPC, UT_PK);

/// The side a unit is on.
QUORVI_ENUM(UNIT_DETAIL_TYPE, UDT_NONE, UDT_ALLY, UDT_MONSTER, UDT_BOSS);

QUORVI_ENUM(DAMAGE_TYPE, DT_NORMAL, DT_CRITICAL, DT_MISS, DT_AVOID);

/// What can make a unit glow with the holy bullet, as bit numbers.
QUORVI_ENUM(HollyBulletEffectUse, HBEU_GameItem = 1, HBEU_Buff = 2);
