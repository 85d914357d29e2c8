#pragma once

#include <limits>

#include "battle/units/UnitList.h"
#include "engine/core/Math.h"

/// Which candidates a search leaves out. The defaults keep the units that are in the fight.
struct UnitFilter {
    const UnitList* listUnitExcept = nullptr;
    /// A bit for each `UNIT_TYPE`.
    int nExceptType = 0;
    bool bOnlyActive = true;
    bool bWithDeath = false;

    bool Accepts(const Unit* unit) const;
};

/// Searches over a list of units. Ranges are measured to a unit's surface, from a point or from the owner's surface.
namespace FindUnitFuntion {

inline constexpr float kAnyRange = std::numeric_limits<float>::max();

/// Negative when the two overlap.
float GetDistanceUnit(const Unit& unit1, const Unit& unit2);

/// A later unit wins when its surface is nearer than the best one's centre. The owner form skips reviving units.
Unit* GetFindNearUnit(const UnitList& listData, const engine::Vec3& vPos, float fInRange, const UnitFilter& = {});
Unit* GetFindNearUnit(const UnitList& listData, const Unit& ownerUnit, float fInRange, const UnitFilter& = {});

/// In list order, the edge of the range included.
UnitList GetFindNearUnits(const UnitList& listData, const engine::Vec3& vPos, float fInRange, const UnitFilter& = {});
UnitList GetFindNearUnits(const UnitList& listData, const Unit& ownerUnit, float fInRange, const UnitFilter& = {});

/// The angle is the whole cone's; 0, or 360 and more, means all around.
UnitList GetFindNearUnitsInAngle(const UnitList& listData, const engine::Vec3& vPos, const engine::Vec3& vDir,
                                 float fInRange, float fInAngle, const UnitFilter& = {});
UnitList GetFindNearUnitsInAngle(const UnitList& listData, const Unit& ownerUnit, const engine::Vec3& vDir,
                                 float fInRange, float fInAngle, const UnitFilter& = {});

}  // namespace FindUnitFuntion
