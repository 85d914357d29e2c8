/*
 * Keeps one object per state and decides which is current. Each request goes through `SwitchTo`,
 * which lets the old state clean up and marks the new one as current; only then does the request
 * start it with its own arguments. A fake hit is the exception: it is shown by its state object
 * without a switch. The world's list of flinching units is kept in step with entering and leaving
 * `UST_HIT`.
 */
#include "battle/states/StateManager.h"

#include "battle/states/HitRule.h"
#include "battle/states/StateAttack.h"
#include "battle/states/StateDmg.h"
#include "battle/states/StateMove.h"
#include "battle/units/FindUnitFuntion.h"
#include "engine/scene/World.h"

namespace {

constexpr float kTouchingGap = 0.1f;
constexpr float kEscapeSpeedFactor = 1.2f;

}  // namespace

template <class... States>
void StateManager::CreateStates() {
    (m_listState.push_back(std::make_unique<States>(*this, *m_OwnerUnit)), ...);
}

void StateManager::Init(Unit* owner) {
    m_OwnerUnit = owner;
    // The states take references to the unit's animation, move and skill managers, so those must
    // exist by now. The order here is also the update order: a move that ends gets its wait state
    // updated in the same pass, an attack only in the next.
    CreateStates<::StateMove, ::StateWait, ::StateAttack, ::StateHit, StateFakeHit, ::StateDead, ::StateSpawn,
                 ::StateDespawn, ::StateRevival, ::StateEscape>();
}

void StateManager::OnUpdate() {
    // A state may end itself inside this loop, since a switch changes the running flags and not
    // the list.
    for (const auto& state : m_listState)
        if (state->IsRunning()) state->OnUpdate();
}

State* StateManager::GetState(STATES_TYPE type) const {
    for (const auto& state : m_listState)
        if (state->GetStateType() == type) return state.get();
    return nullptr;
}

// The state is current before it starts: a skill that strikes at once may ask for yet another.
State* StateManager::SwitchTo(STATES_TYPE type) {
    // Asking for the current state again skips `OnPostEnd`; the caller just starts the same object
    // anew. A start must therefore reset whatever the last run left behind.
    if (type == m_eCurStateType) return m_CurState;
    State* next = GetState(type);
    if (!next) return nullptr;
    if (m_CurState) m_CurState->OnPostEnd();

    UnitList& flinching = engine::TheWorld().Get<FlinchingUnits>().all;
    // The type is known to differ here, so a unit enters the list once when it starts to flinch
    // and leaves it once, even if it goes straight from `UST_HIT` to `UST_DEAD`.
    if (m_eCurStateType == UST_HIT) RemoveUnit(flinching, m_OwnerUnit);
    if (type == UST_HIT) flinching.push_back(m_OwnerUnit);

    m_eCurStateType = type;
    return m_CurState = next;
}

void StateManager::StateWait() {
    if (State* state = SwitchTo(UST_WAIT)) state->OnStart();
}

void StateManager::StateRevival() {
    if (State* state = SwitchTo(UST_REVIVAL)) state->OnStart();
}

void StateManager::StateMove(const engine::Vec3& vTargetPos, float fSpeed) {
    if (auto* state = Enter<::StateMove>(UST_MOVE)) state->MoveTo(vTargetPos, fSpeed);
}

void StateManager::StateMove(Unit* unitTarget) {
    if (!m_OwnerUnit || !unitTarget) return;
    // Repeated requests to chase the same unit leave the run as it is. The cast holds because
    // `UST_MOVE` is the type of `StateMove` alone; `StateEscape` reports `UST_ESCAPE`.
    if (m_eCurStateType == UST_MOVE && static_cast<::StateMove*>(m_CurState)->GetMoveTarget() == unitTarget) return;
    if (FindUnitFuntion::GetDistanceUnit(*m_OwnerUnit, *unitTarget) <= kTouchingGap) return StateWait();
    Enter<::StateMove>(UST_MOVE)->Chase(unitTarget);
}

void StateManager::StateEscape(const engine::Vec3& vTargetPos) {
    if (auto* state = Enter<::StateEscape>(UST_ESCAPE))
        state->MoveTo(vTargetPos, m_OwnerUnit->GetUnitInfo()->GetMoveSpeed() * kEscapeSpeedFactor);
}

void StateManager::StateAttack(Unit* unitTarget, SkillInfoPtr skillInfo) {
    if (auto* state = Enter<::StateAttack>(UST_ATTACK)) state->Attack(unitTarget, std::move(skillInfo));
}

void StateManager::StateSpawn(SkillInfoPtr skillInfo) {
    if (auto* state = Enter<::StateSpawn>(UST_SPAWN)) state->Attack(nullptr, std::move(skillInfo));
}

void StateManager::StateDespawn(SkillInfoPtr skillInfo) {
    if (auto* state = Enter<::StateDespawn>(UST_DESPAWN)) state->Attack(nullptr, std::move(skillInfo));
}

void StateManager::StateHit(const HitInfo& hitInfo) {
    if (!m_OwnerUnit || !hitInfo.skill) return;
    const SKILL_ATTACK_DAMAGE_TYPE reaction = HitRule::OnHitDefaultRule(*m_OwnerUnit, hitInfo);
    // The unit keeps its current state, so an attack goes on while the sparks and any push are
    // still shown.
    if (reaction == SADT_NONE) return FakeHit(hitInfo);
    Enter<::StateHit>(UST_HIT)->OnStartHit(hitInfo, reaction);
}

void StateManager::FakeHit(const HitInfo& hitInfo) {
    if (State* state = GetState(UST_FAKE_HIT)) static_cast<StateFakeHit*>(state)->Show(hitInfo);
}

void StateManager::StateDead(const HitInfo& hitInfo, bool bUseHide) {
    // Death does not ask the hit rule, so it also interrupts an active skill.
    if (auto* state = Enter<::StateDead>(UST_DEAD)) state->OnStartDead(hitInfo, bUseHide);
}
