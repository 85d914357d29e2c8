/*
 * Sums bonuses that are stored as one float field per kind. One table pairs the fields with
 * ability types: sums and differences walk all of its rows, while FieldOf finds the single field
 * for a type. A new bonus therefore needs a field and a row here, and no change to the arithmetic.
 */
#include "player/items/AbilityInfo.h"

#include "data/serializers/SerializerJson.h"

namespace {

struct Bonus {
    float AbilityInfo::*field;
    AbilityType type;
};

// The rows with AT_NONE have no type of their own, so only whole-object sums and differences, or
// direct access, reach those fields.
constexpr Bonus kBonuses[] = {
    {&AbilityInfo::m_fAttackUp, AT_ATTACK_ABILITY_UP},
    {&AbilityInfo::m_fSkillAttackUp, AT_SKILL_ATTACK_DAMAGE_UP},
    {&AbilityInfo::m_fDefenceUp, AT_DEFENCE_UP},
    {&AbilityInfo::m_fHpUp, AT_HP_UP},
    {&AbilityInfo::m_fCriticalDamageRateUp, AT_CRITICAL_DAMAGE_RATE_UP},
    {&AbilityInfo::m_fCriticalUsableRateUp, AT_CRITICAL_DAMAGE_USABLE_RATE_UP},
    {&AbilityInfo::m_fLongDistanceDamageDown, AT_LONG_DISTANCE_DAMAGE_DOWN},
    {&AbilityInfo::m_fShortDistanceDamageDown, AT_SHORT_DISTANCE_DAMAGE_DOWN},
    {&AbilityInfo::m_fBleedingResist, AT_BLEEDING_RESIST},
    {&AbilityInfo::m_fFreezingResist, AT_FREEZING_RESIST},
    {&AbilityInfo::m_fStunResist, AT_STUN_RESIST},
    {&AbilityInfo::m_fKnockBackResist, AT_KNOCK_BACK_RESIST},
    {&AbilityInfo::m_fMoveSpeedUp, AT_MOVE_SPEED_UP},
    {&AbilityInfo::m_fAttackSpeedUp, AT_ATTACK_SPEED_UP},
    {&AbilityInfo::m_fHitGetHp, AT_HIT_GET_HP},
    {&AbilityInfo::m_fDeadGetHp, AT_DEAD_GET_HP},
    {&AbilityInfo::m_fRecoveryPerSecond, AT_RECOVERY_PER_SECOND},
    {&AbilityInfo::m_fBossDamageUp, AT_BOSS_DAMAGE_UP},
    {&AbilityInfo::m_fHolyBulletDamageUp, AT_HOLY_BULLET_DAMAGE_UP},
    {&AbilityInfo::m_fBleedingProbabilityUp, AT_NONE},
    {&AbilityInfo::m_fFreezingProbabilityUp, AT_NONE},
    {&AbilityInfo::m_fStunProbabilityUp, AT_NONE},
    {&AbilityInfo::m_fKnockBackProbabilityUp, AT_NONE},
    {&AbilityInfo::m_fSkillCoolTimeDown, AT_SKILL_COOLTIME_DOWN},
    {&AbilityInfo::m_fGoldGainUp, AT_GOLD_GAIN_UP},
    {&AbilityInfo::m_fTokenGainUp, AT_TOKEN_GAIN_UP},
};
// Fails the build when a field is added without a row: 26 rows of 4 bytes must fill the 104 bytes
// of the class. It also rules out members that are not floats.
static_assert(std::size(kBonuses) * sizeof(float) == sizeof(AbilityInfo));

// AT_NONE has to be refused outright, or it would match the first row that carries it and change
// m_fBleedingProbabilityUp.
float AbilityInfo::*FieldOf(AbilityType type) {
    for (const Bonus& bonus : kBonuses)
        if (type != AT_NONE && bonus.type == type) return bonus.field;
    return nullptr;
}

}  // namespace

void stAbilityInfo::JsonFields(JsonCoder& json) {
    json.Field("AbilityType", m_eAbilityType);
    json.Field("fValue", m_fValue);
}

void AbilityInfo::AddAbilityInfo(const AbilityInfo& info) {
    for (const Bonus& bonus : kBonuses) this->*bonus.field += info.*bonus.field;
}

void AbilityInfo::AddAbilityInfo(AbilityType eType, float fValue) {
    if (const auto field = FieldOf(eType)) this->*field += fValue;
}

float AbilityInfo::GetValue(AbilityType eType) const {
    const auto field = FieldOf(eType);
    return field ? this->*field : 0;
}

AbilityInfo AbilityInfo::operator+(const AbilityInfo& other) const {
    AbilityInfo sum = *this;
    sum.AddAbilityInfo(other);
    return sum;
}

AbilityInfo AbilityInfo::operator-(const AbilityInfo& other) const {
    AbilityInfo difference = *this;
    // Nothing is held at 0, so a comparison can show a loss: 0.10 less 0.25 gives -0.15.
    for (const Bonus& bonus : kBonuses) difference.*bonus.field -= other.*bonus.field;
    return difference;
}
