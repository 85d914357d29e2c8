#pragma once

#include <array>

#include "player/PlayerEnums.h"

inline constexpr std::array kMainAbilities{MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence};

/// Claims quests, wears and enchants the best equipment, fills the skill slots and spends tokens on the cheapest
/// lasting enchant, all through the transactions behind the campsite's screens. Answers whether tokens were spent.
bool DoCampChores();
