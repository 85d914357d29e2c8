#include "battle/units/UnitList.h"

#include <algorithm>

#include "battle/units/Unit.h"

bool HoldsUnit(const UnitList& list, const Unit* unit) {
    return unit && std::ranges::find(list, unit, &engine::Handle<Unit>::Get) != list.end();
}

bool RemoveUnit(UnitList& list, const Unit* unit) {
    return std::erase_if(list, [unit](const engine::Handle<Unit>& entry) { return entry.Get() == unit; }) > 0;
}
