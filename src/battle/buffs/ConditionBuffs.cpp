/*
 * Holds the owner's animation at speed 0 while the buff runs and returns it to 1 at the end.
 */
#include "battle/buffs/ConditionBuffs.h"

#include "battle/units/Unit.h"
#include "presentation/animation/AnimationManager.h"

void BuffFreezing::Start() {
    Buff::Start();
    m_OwnerUnit.GetAnimationManager()->PlaySpeed(0);
}

void BuffFreezing::OnEnd() {
    Buff::OnEnd();
    m_OwnerUnit.GetAnimationManager()->PlaySpeed(1);
}
