/*
 * Keeps an owner's running buffs, its ended ones for reuse, and its passives. A new row refreshes
 * a fitting running buff or gets one from CreateBuff, and Init then starts it; OnUpdate counts the
 * buffs down and hands those that went inactive to EndBuff. m_listAllBuff owns the objects, while
 * the running and ended lists hold plain pointers to them. Ticks, notices and listeners can add
 * buffs or clear them all in mid-loop, so those loops go by index and OnUpdate watches
 * m_nClearCount. The owner must be set before a buff is added.
 */
#include "battle/buffs/BuffManager.h"

#include <algorithm>

#include "battle/buffs/AbilityBuffs.h"
#include "battle/buffs/ConditionBuffs.h"
#include "battle/buffs/HealthBuffs.h"
#include "battle/buffs/SpecialBuffs.h"
#include "battle/hits/HitInfo.h"
#include "data/records/rtDataItem.h"
#include "engine/scene/World.h"

namespace {

std::unique_ptr<Buff> MakeBuff(BUFF_TYPE type, Unit& owner) {
    switch (type) {
        case BT_BLEEDING: return std::make_unique<BuffBleeding>(owner);
        case BT_FREEZING: return std::make_unique<BuffFreezing>(owner);
        case BT_STUN: return std::make_unique<BuffStun>(owner);
        case BT_DEFENCE_UP: return std::make_unique<BuffDefenceUp>(owner);
        case BT_HIT_GET_HP: return std::make_unique<BuffHitGetHp>(owner);
        case BT_MOVE_SPEED: return std::make_unique<BuffMoveSpeed>(owner);
        case BT_ATTACK_SPEED: return std::make_unique<BuffAttackSpeed>(owner);
        case BT_SKILL_COOLTIME_DOWN: return std::make_unique<BuffSkillCoolTimeDown>(owner);
        case BT_CLONE_ONESELF: return std::make_unique<BuffCloneOneSelf>(owner);
        case BT_DEAD_GET_HP: return std::make_unique<BuffDeadGetHp>(owner);
        case BT_RECOVERY_PER_SECOND: return std::make_unique<BuffRecoveryPerSecond>(owner);
        case BT_AGGRO: return std::make_unique<BuffAggro>(owner);
        case BT_SPAWN: return std::make_unique<BuffSpawn>(owner);
        case BT_ATTACK: return std::make_unique<BuffAttackUp>(owner);
        case BT_SKILLATTACK: return std::make_unique<BuffSkillAttackUp>(owner);
        case BT_GOLD_GAIN_UP: return std::make_unique<BuffGoldGetUp>(owner);
        case BT_HOLLYBULLET: return std::make_unique<BuffHollyBullet>(owner);
        case BT_BLEEDING_SKILLATTACK: return std::make_unique<BuffBleedingSkillAttack>(owner);
        default: return nullptr;
    }
}

std::unique_ptr<Buff> MakePassive(BUFF_TYPE type, Unit& owner) {
    switch (type) {
        case BT_HIT_GET_HP: return std::make_unique<PassiveHitGetHp>(owner);
        case BT_DEAD_GET_HP: return std::make_unique<PassiveDeadGetHp>(owner);
        case BT_RECOVERY_PER_SECOND: return std::make_unique<PassiveRecoveryPerSecond>(owner);
        default: return nullptr;
    }
}

template <class Value, class Getter>
Buff* FirstWith(const std::vector<Buff*>& buffs, Getter getter, Value value) {
    const auto found = std::ranges::find(buffs, value, getter);
    return found == buffs.end() ? nullptr : *found;
}

}  // namespace

void BuffManager::InitEvent(CorvaneEventListenerBuffParam activeBuffEvent,
                            CorvaneEventListenerBuffParam deactiveBuffEvent) {
    OnActiveBuffEvent = std::move(activeBuffEvent);
    OnDeactiveBuffEvent = std::move(deactiveBuffEvent);
}

void BuffManager::AddBuff(const HitInfo& hitInfo) {
    if (!hitInfo.skill) return;
    for (const rtDataBuff* row : hitInfo.skill->GetBuffInfo()) {
        // A hit without an attacker skips the resistance roll. With rows for stun and then
        // bleeding, a resisted stun also drops the bleeding.
        if (hitInfo.unitAttacker && !CheckCatchBuff(row->m_buffType)) return;
        AddBuff(row, hitInfo.skill, hitInfo.unitAttacker);
    }
}

void BuffManager::AddBuff(const rtDataBuffItem* buffItem, float fRemainTime) {
    if (!buffItem) return;
    for (const rtDataBuff* row : buffItem->linkBuff)
        if (Buff* buff = AddBuff(row, nullptr, nullptr); buff && fRemainTime > 0) buff->SetBuffRemainTime(fRemainTime);
}

Buff* BuffManager::AddBuff(const rtDataBuff* buffData, SkillInfoPtr skillInfo, Unit* unitAttacker) {
    if (!buffData) return nullptr;
    Buff* buff = FindRefreshable(*buffData);
    if (!buff) buff = CreateBuff(buffData->m_buffType);
    if (!buff) return nullptr;
    buff->Init(*buffData, std::move(skillInfo), unitAttacker);
    // A start can set off a clear; the buff has then ended already and must not be announced as
    // running.
    if (buff->IsActive()) OnActiveBuffEvent(buff);
    return buff;
}

Buff* BuffManager::FindRefreshable(const rtDataBuff& buffData) const {
    if (buffData.m_bBuffDuplication) return nullptr;
    // The same row wins over the kind and grade tests below, wherever its buff stands in the list.
    if (Buff* same = GetUseBuff(buffData.Index)) return same;
    for (Buff* buff : m_listUseBuff) {
        if (buff->GetBuffType() != buffData.m_buffType) continue;
        // A running buff of this type but another kind settles it: the new one runs beside it.
        // Within one kind, running grades 3 and 1 and a new grade 2 refresh the 1; if only the 3
        // runs, a second buff is started.
        if (buff->GetBuffKind() != buffData.m_buffKind) return nullptr;
        if (buff->GetBuffGrade() <= buffData.m_nBuffGrade) return buff;
    }
    return nullptr;
}

Buff* BuffManager::CreateBuff(BUFF_TYPE type) {
    Buff* buff = FirstWith(m_listUnUseBuff, &Buff::GetBuffType, type);
    if (buff) {
        std::erase(m_listUnUseBuff, buff);
    } else if (std::unique_ptr<Buff> made = MakeBuff(type, *m_OwnerUnit)) {
        // Growing m_listAllBuff moves only the owning pointers, so the plain pointers in the other
        // lists stay valid.
        buff = m_listAllBuff.emplace_back(std::move(made)).get();
    }
    // It joins the running list before AddBuff calls Init, so a clear during its start finds it as
    // well.
    if (buff) m_listUseBuff.push_back(buff);
    return buff;
}

bool BuffManager::CheckCatchBuff(BUFF_TYPE type) const {
    const auto overcomes = [](float resistance) {
        // A resistance of 0.3 lets the buff through when the draw is below 0.7, about 7 times in
        // 10; from 1 up nothing is drawn and the buff fails.
        return resistance < 1 && 1 - resistance > engine::RandomFloat(0, 1);
    };
    const UnitInfo& info = *m_OwnerUnit->GetUnitInfo();
    switch (type) {
        case BT_BLEEDING: return overcomes(info.GetAbilityBleedingResistValue());
        case BT_FREEZING: return overcomes(info.GetAbilityFreezingResistValue());
        case BT_STUN: return overcomes(info.GetAbilityStunResistValue());
        default: return true;
    }
}

void BuffManager::OnUpdate() {
    // A killing tick clears the list under us.
    const int clearCount = m_nClearCount;
    // Backwards, so that ending one shifts only buffs already updated: of three, ending index 1
    // moves the last to 1 and the loop goes on at 0. Buffs added meanwhile are appended and wait
    // for the next update.
    for (size_t i = m_listUseBuff.size(); i-- > 0 && clearCount == m_nClearCount;) {
        m_listUseBuff[i]->OnUpdate();
        if (clearCount == m_nClearCount && !m_listUseBuff[i]->IsActive()) EndBuff(i, false);
    }
    for (size_t i = 0; i < m_listUsePassiveBuff.size(); ++i) m_listUsePassiveBuff[i]->OnUpdate();
}

// Each is told of before it ends, while it still stands as it ran.
void BuffManager::OnAllBuffClear() {
    // Raised before the first buff ends, so that an OnUpdate further up the call stack stops. A
    // count also shows a clear after which new buffs were added, which a test for an empty list
    // would miss.
    ++m_nClearCount;
    while (!m_listUseBuff.empty()) EndBuff(0, true);
}

// In neither list while it ends, so that it can be neither ended twice nor reused too early.
void BuffManager::EndBuff(size_t position, bool bTellFirst) {
    Buff* buff = m_listUseBuff[position];
    std::erase(m_listUseBuff, buff);
    if (bTellFirst) OnDeactiveBuffEvent(buff);
    buff->OnEnd();
    if (!bTellFirst) OnDeactiveBuffEvent(buff);
    m_listUnUseBuff.push_back(buff);
}

void BuffManager::UpdateBuffAbilityInfo(AbilityInfo& total) const {
    // Passives are left out: they take their shares from the owner's abilities instead of raising
    // them.
    for (const Buff* buff : m_listUseBuff) buff->UpdateBuffAbilityInfo(total);
}

template <class Notice>
void BuffManager::TellAll(Notice notice) {
    for (size_t i = 0; i < m_listUseBuff.size(); ++i) notice(*m_listUseBuff[i]);
    for (size_t i = 0; i < m_listUsePassiveBuff.size(); ++i) notice(*m_listUsePassiveBuff[i]);
}

void BuffManager::OnHit() {
    TellAll([](Buff& buff) { buff.OnHit(); });
}

void BuffManager::OnEnemyHit(double dDamage) {
    TellAll([dDamage](Buff& buff) { buff.OnEnemyHit(dDamage); });
}

void BuffManager::OnEnemyDead(double dDamage) {
    TellAll([dDamage](Buff& buff) { buff.OnEnemyDead(dDamage); });
}

void BuffManager::AddPassiveBuff(BUFF_TYPE type) {
    if (std::ranges::count(m_listUsePassiveBuff, type, &Buff::GetBuffType) > 0) return;
    if (std::unique_ptr<Buff> passive = MakePassive(type, *m_OwnerUnit))
        m_listUsePassiveBuff.push_back(std::move(passive));
}

void BuffManager::DelPassiveBuff(BUFF_TYPE type) {
    // Adds are not counted, so after two adds of a type one call here leaves none.
    std::erase_if(m_listUsePassiveBuff, [type](const auto& passive) { return passive->GetBuffType() == type; });
}

// A refresh replaces the row, so the buff is found under its latest index only.
Buff* BuffManager::GetUseBuff(int nIndex) const { return FirstWith(m_listUseBuff, &Buff::GetBuffIndex, nIndex); }

Buff* BuffManager::GetUseBuff(BUFF_TYPE type) const { return FirstWith(m_listUseBuff, &Buff::GetBuffType, type); }

// A stun that a hit has shaken off still counts until the next OnUpdate ends it.
bool BuffManager::IsUseHoldConditionBuff() const { return std::ranges::any_of(m_listUseBuff, &Buff::IsHoldCondition); }

bool BuffManager::IsUsableHitMotionBuff() const { return std::ranges::all_of(m_listUseBuff, &Buff::IsUsableHitMotion); }
