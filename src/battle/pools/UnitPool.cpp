/*
 * Builds a pooled object from its template, attaches the unit class that matches the type, and
 * carries the unit through activation and parking. An object made by `Instantiate` alone has no
 * unit, so both switches check for one.
 */
#include "battle/pools/UnitPool.h"

#include "battle/units/Guardian.h"
#include "battle/units/Monster.h"
#include "battle/units/Player.h"

void UnitPool::Instantiate(const engine::Node& source) { m_objResource = &engine::Instantiate(source); }

void UnitPool::UnitInstantiate(UNIT_TYPE type, const engine::Node& source) {
    Instantiate(source);
    m_Unit = &CreateUnitByType(type, *m_objResource);
}

Unit& UnitPool::CreateUnitByType(UNIT_TYPE type, engine::Node& object) {
    switch (type) {
        case UT_TUTORIAL_PLAYER: return object.Add<TutorialPlayer>();
        case UT_PLAYER: return object.Add<Player>();
        case UT_GUARDIAN: return object.Add<Guardian>();
        case UT_CLONEONESELF: return object.Add<CloneOneSelf>();
        case UT_MONSTER: return object.Add<Monster>();
        case UT_PK: return object.Add<PKPlayer>();
        default: return object.Add<Unit>();
    }
}

void UnitPool::Active() {
    ResourcePool::Active();
    if (!m_Unit) return;
    m_Unit->m_bActive = true;
    m_Unit->InitState();
}

void UnitPool::Deactive() {
    // `m_bActive` changes before `InitState` on both ways, so the reset already sees the new
    // value.
    if (m_Unit) {
        m_Unit->m_bActive = false;
        m_Unit->OnPark();
        m_Unit->InitState();
    }
    ResourcePool::Deactive();
}
