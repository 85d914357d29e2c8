#pragma once

#include "battle/units/Unit.h"
#include "foundation/pools/ResourcePool.h"

/// One pooled unit, or another object made from a unit template, such as a chest.
class UnitPool : public ResourcePool {
public:
    void Instantiate(const engine::Node& source) override;
    /// The same with the unit class of that type attached.
    void UnitInstantiate(UNIT_TYPE type, const engine::Node& source);
    void Active() override;
    void Deactive() override;
    Unit* GetUnit() const { return m_Unit; }

private:
    static Unit& CreateUnitByType(UNIT_TYPE type, engine::Node& object);

    engine::Handle<Unit> m_Unit;
};
