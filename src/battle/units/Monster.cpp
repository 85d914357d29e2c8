/*
 * Brings an enemy into the fight, has it react to blows and takes it out again. Setup chooses the
 * boss or plain type and gives the AI its escape limits; a boss may then fade in through a
 * routine. A damaging hit alarms the allies and flashes the model, while hiding runs a second
 * routine that ends by setting `m_bDeadHide`. Both routines drive the same material, so hiding
 * stops the first before it starts.
 */
#include "battle/units/Monster.h"

#include <algorithm>

#include "battle/ai/AIMonster.h"
#include "battle/states/StateManager.h"
#include "data/CorvaneDataManager.h"
#include "engine/scene/World.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/models/ModelControl.h"

QUORVI_COMPONENT(Monster);

namespace {

constexpr float kFlashSeconds = 0.1f;
constexpr float kDissolveSeconds = 3;

}  // namespace

void Monster::CreateManager() {
    Actor::CreateManager();
    m_AI = std::make_unique<AIMonster>(*this);
}

void Monster::InitManager() {
    Actor::InitManager();
    m_ModelControl->ChangeSkin(m_UnitInfo->GetUnitSkinName());
}

void Monster::SetUnitInfo(std::shared_ptr<MonsterUnitInfo> info, bool bBoss, bool bUseBossSpawnEffect) {
    // The AI must already be an `AIMonster`, as `CreateManager` makes it. `info` is moved from
    // only after the lines that still read it.
    SetUnitInfo(info);
    static_cast<AIMonster&>(*m_AI).SetAIEscape(info->GetAIEscape(), info->GetAIEscapeMaxCount());
    m_MonsterUnitInfo = std::move(info);
    m_eUnitDetailType = bBoss ? UDT_BOSS : UDT_MONSTER;
    m_bUseBossSpawnEffect = bUseBossSpawnEffect;
}

void Monster::OnSpawn() {
    // Hidden before its first frame, it is already dissolving.
    if (!m_bActive) return;
    Actor::OnSpawn();
    // A spawn skill that strikes at once may have ended the fight, and the monster with it.
    if (!m_bActive) return;
    RestoreMaterial();
    m_EffectManager->CreateEffect("FX_spawn");
    if (m_eUnitDetailType == UDT_BOSS && m_bUseBossSpawnEffect) StartRoutine(BossSpawnEffect(kDissolveSeconds));
}

void Monster::RestoreMaterial() {
    m_ModelControl->OnChangeDefaultMaterial();
    m_ModelControl->OnChangeMaterial(m_UnitInfo->GetMaterialName());
}

engine::Routine Monster::BossSpawnEffect(float showTime) {
    const bool dissolves = m_ModelControl->OnChangeDissolveShader();
    for (float elapsed = engine::DeltaTime(); elapsed < showTime; elapsed += engine::DeltaTime()) {
        // Without the dissolve shader the value runs the other way. After 0.75 of 3 seconds it is
        // 0.75 with the shader and 0.25 without.
        m_ModelControl->SetDissolveShaderValue(dissolves ? 1 - elapsed / showTime : elapsed / showTime);
        co_await engine::NextFrame();
    }
    // The loop ends before the final value is set, so the full look is restored here.
    m_ModelControl->SetModelVisibility(1);
    RestoreMaterial();
}

void Monster::OnHit(const HitInfo& hitInfo) {
    if (!CanBeHit()) return;
    Actor::OnHit(hitInfo);
    // Hits with a delay, or without a damaging skill, raise no alarm and no flash.
    if (hitInfo.fDelayTime > 0 || !hitInfo.skill || !hitInfo.skill->DealsDamage()) return;
    for (Unit* ally : m_AI->GetAllyList())
        if (ally && ally->m_bActive) ally->OnHitAlarm(this, hitInfo.unitAttacker);
    m_ModelControl->StartFlashOut(kFlashSeconds);
}

void Monster::OnHitAlarm(Unit* unit, Unit* unitAttacker) { m_AI->OnHitAlarm(unit, unitAttacker); }

double Monster::CalDotHitDamage(double damage) const {
    const bool metal = m_MonsterUnitInfo->GetMonsterType() == MT_Metal;
    return metal ? CorvaneDataManager::TuningFloat("MetalMonsterNormalDamage") : damage;
}

void Monster::OnDead(const HitInfo& hitInfo) {
    Actor::OnDead(hitInfo);
    // The listener may have had it parked.
    if (m_bDead) m_StateManager->StateDead(hitInfo, true);
}

void Monster::OnHide() {
    Actor::OnHide();
    // A boss that is still appearing would otherwise be made whole again half way out.
    StopRoutines();
    RestoreMaterial();
    StartRoutine(Hide(kDissolveSeconds));
}

engine::Routine Monster::Hide(float hideTime) {
    const bool dissolves = m_ModelControl->OnChangeDissolveShader();
    for (float elapsed = 0;; co_await engine::NextFrame()) {
        // Dissolving counts double, so 3 seconds pass in 1.5. The clamp makes the last step equal
        // `hideTime` exactly, which the exit test relies on. The wait sits in the loop header, so
        // the last value is set and the loop left without another frame.
        elapsed = std::min(hideTime, elapsed + engine::DeltaTime() * (dissolves ? 2 : 1));
        m_ModelControl->SetDissolveShaderValue(dissolves ? elapsed / hideTime : 1 - elapsed / hideTime);
        if (elapsed == hideTime) break;
    }
    if (!dissolves) co_await engine::Seconds(1);
    m_bDeadHide = true;
}
