#pragma once

#include <vector>

#include "engine/core/Handle.h"

class Unit;

/// An entry is empty when a pool has destroyed its unit.
using UnitList = std::vector<engine::Handle<Unit>>;

bool HoldsUnit(const UnitList& list, const Unit* unit);
/// False when the list did not hold it.
bool RemoveUnit(UnitList& list, const Unit* unit);
