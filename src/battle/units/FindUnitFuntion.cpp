/*
 * Picks units out of a list by distance, direction and a filter. The public functions turn a point
 * or an owning unit into an `Origin`, so `Nearest` and `InCone` each serve both forms with one
 * piece of code. A point has radius 0; an owner brings its collision radius, which is taken off
 * the distance along with the candidate's.
 */
#include "battle/units/FindUnitFuntion.h"

#include "battle/units/Unit.h"
#include "foundation/helpers/BitwiseOperation.h"

using engine::Vec3;

bool UnitFilter::Accepts(const Unit* unit) const {
    // The null test stands first, so lists with empty entries can be searched.
    if (!unit || (unit->IsDead() && !bWithDeath) || (bOnlyActive && !unit->m_bActive)) return false;
    if (nExceptType != 0 && BitwiseOperation::CheckBitSet(nExceptType, unit->GetUnitType())) return false;
    return !listUnitExcept || !HoldsUnit(*listUnitExcept, unit);
}

namespace FindUnitFuntion {
namespace {

/// What distances are measured from.
struct Origin {
    explicit Origin(const Vec3& point) : position(point) {}
    explicit Origin(const Unit& owner) : position(owner.GetPosition()), radius(owner.GetColRadius()), isUnit(true) {}

    float ToCenter(const Unit& unit) const { return glm::distance(unit.GetPosition(), position); }
    float ToSurface(const Unit& unit) const { return ToCenter(unit) - unit.GetColRadius() - radius; }

    Vec3 position;
    float radius = 0;
    bool isUnit = false;
};

Unit* Nearest(const UnitList& candidates, const Origin& origin, float bound, const UnitFilter& filter) {
    Unit* best = nullptr;
    for (Unit* unit : candidates) {
        if (!filter.Accepts(unit) || (origin.isUnit && unit->IsRevival())) continue;
        // The range is exclusive here, and the bound then becomes the winner's centre distance, so
        // list order matters. From a point, a unit of radius 1 at 5 sets the bound to 5; a later
        // one of radius 2 at 6 has its surface at 4 and replaces it.
        if (bound > origin.ToSurface(*unit)) {
            best = unit;
            bound = origin.ToCenter(*unit);
        }
    }
    return best;
}

UnitList InCone(const UnitList& candidates, const Origin& origin, const Vec3& direction, float range, float angle,
                const UnitFilter& filter) {
    // Without a cone the angle test is skipped, so callers may pass an empty direction.
    const bool allAround = angle == 0 || angle >= 360;
    UnitList found;
    for (Unit* unit : candidates) {
        if (!filter.Accepts(unit) || origin.ToSurface(*unit) > range) continue;
        // Only the unit's centre is tested: an angle of 90 takes those up to 45 to either side of
        // the direction.
        if (allAround || engine::AngleBetween(direction, unit->GetPosition() - origin.position) <= angle / 2)
            found.push_back(unit);
    }
    return found;
}

}  // namespace

// Both radii come off, so the order of the units makes no difference: centres 5 apart with radii 1
// and 2 give 2.
float GetDistanceUnit(const Unit& unit1, const Unit& unit2) { return Origin(unit2).ToSurface(unit1); }

Unit* GetFindNearUnit(const UnitList& listData, const Vec3& vPos, float fInRange, const UnitFilter& filter) {
    return Nearest(listData, Origin(vPos), fInRange, filter);
}

Unit* GetFindNearUnit(const UnitList& listData, const Unit& ownerUnit, float fInRange, const UnitFilter& filter) {
    return Nearest(listData, Origin(ownerUnit), fInRange, filter);
}

UnitList GetFindNearUnits(const UnitList& listData, const Vec3& vPos, float fInRange, const UnitFilter& filter) {
    return InCone(listData, Origin(vPos), {}, fInRange, 0, filter);
}

UnitList GetFindNearUnits(const UnitList& listData, const Unit& ownerUnit, float fInRange, const UnitFilter& filter) {
    return InCone(listData, Origin(ownerUnit), {}, fInRange, 0, filter);
}

UnitList GetFindNearUnitsInAngle(const UnitList& listData, const Vec3& vPos, const Vec3& vDir, float fInRange,
                                 float fInAngle, const UnitFilter& filter) {
    return InCone(listData, Origin(vPos), vDir, fInRange, fInAngle, filter);
}

UnitList GetFindNearUnitsInAngle(const UnitList& listData, const Unit& ownerUnit, const Vec3& vDir, float fInRange,
                                 float fInAngle, const UnitFilter& filter) {
    return InCone(listData, Origin(ownerUnit), vDir, fInRange, fInAngle, filter);
}

}  // namespace FindUnitFuntion
