/*
 * Judges a buff row by its type and picks the frame sprite to match.
 */
#include "battle/buffs/BuffLine.h"

#include "data/records/rtDataSkill.h"

bool UIFuntion::GetBuffDeBuff(const rtDataBuff* buffData) {
    // A null row becomes BT_NONE and counts as good, so the speed cases never dereference null.
    switch (buffData ? buffData->m_buffType : BT_NONE) {
        case BT_BLEEDING:
        case BT_FREEZING:
        case BT_STUN:
        case BT_AGGRO: return false;
        case BT_MOVE_SPEED:
        // A speed value of -0.2 is bad, 0 or 0.2 good.
        case BT_ATTACK_SPEED: return buffData->m_buffValue >= 0;
        default: return true;
    }
}

std::string UIFuntion::GetBuffLine(const rtDataBuff* buffData) {
    return GetBuffDeBuff(buffData) ? "Buff_00_LIne_Blue" : "Buff_00_LIne_Red";
}
