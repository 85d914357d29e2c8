/*
 * Searches and prunes lists of unit handles by the address of the unit.
 */
#include "battle/units/UnitList.h"

#include <algorithm>

#include "battle/units/Unit.h"

bool HoldsUnit(const UnitList& list, const Unit* unit) {
    return unit && std::ranges::any_of(list, [unit](const Unit* entry) { return entry == unit; });
}

bool RemoveUnit(UnitList& list, const Unit* unit) {
    // Null matches the empty entries here and so clears them out, whereas HoldsUnit answers false
    // for null.
    return std::erase_if(list, [unit](const engine::Handle<Unit>& entry) { return entry.Get() == unit; }) > 0;
}
