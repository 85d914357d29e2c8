/*
 * Keeps one skill object per kind for a unit and lets at most one of them be current. UseAttack
 * picks it by the skill info's detail type, the Forward family hands it the animation events, and
 * OnUpdate lets go of it once it is inactive. Projectiles are updated apart from it, as they fly
 * on after their skill is over. Init must come first, since before it there are no skills to find.
 */
#include "battle/skills/SkillManager.h"

#include "battle/hits/SkillHits.h"
#include "battle/skills/AreaSkills.h"
#include "battle/skills/MovingSkills.h"
#include "battle/skills/ProjectilManager.h"
#include "presentation/animation/AniEventInfo.h"

namespace {

// Gives each pairing of skill and hit resolver the same function type, so that Init can loop over
// them in one list.
template <class Kind, class Resolver>
std::unique_ptr<Skill> MakeSkill(Unit& owner) {
    return std::make_unique<Kind>(owner, std::make_unique<Resolver>(owner));
}

}  // namespace

// Defined here because destroying the unique_ptr members needs the full ProjectilManager and Skill
// types, which the header only declares.
SkillManager::SkillManager() = default;
SkillManager::~SkillManager() = default;

void SkillManager::Init(Unit* owner) {
    // Made first because SkillProjectil keeps a reference to it. That extra argument is also why
    // this kind is not in the loop.
    m_ProjectileManager = std::make_unique<ProjectilManager>(*owner);
    m_listSkill.push_back(std::make_unique<SkillProjectil>(*owner, *m_ProjectileManager));
    for (const auto make :
         {MakeSkill<SkillPassive, HitPassive>, MakeSkill<SkillAttack, HitNormal>, MakeSkill<SkillCleave, HitNormal>,
          MakeSkill<SkillDash, HitDash>, MakeSkill<SkillSlash, HitSlash>, MakeSkill<SkillJumpAttack, HitJumpAttack>,
          MakeSkill<SkillOneSelf, HitNormal>, MakeSkill<SkillBlow, HitBlow>, MakeSkill<SkillAuthority, HitNormal>,
          MakeSkill<SkillWideAttack, HitWideAttack>})
        m_listSkill.push_back(make(*owner));
}

Skill* SkillManager::GetSkill(SKILL_DETAIL_TYPE eType) const {
    for (const auto& skill : m_listSkill)
        if (skill->GetSkillType() == eType) return skill.get();
    return nullptr;
}

// Without skill info it only stops the running skill. The stop comes first because the same object
// may be started again.
void SkillManager::UseAttack(Unit* unitTarget, SkillInfoPtr skillInfo) {
    StopSkill();
    // Current before it starts, so that what its first hit sets off can end it.
    m_CurSkill = skillInfo ? GetSkill(skillInfo->GetSkillDetailType()) : nullptr;
    if (m_CurSkill) m_CurSkill->Start(unitTarget, std::move(skillInfo));
}

void SkillManager::OnUpdate() {
    // The skill may end itself in here, so whether it is active is asked afterwards.
    if (m_CurSkill) m_CurSkill->OnUpdate();
    if (!IsSkillActive()) m_CurSkill = nullptr;
    if (m_ProjectileManager) m_ProjectileManager->OnUpdate();
}

// Dropped at once, so that the events which a cut-off clip still owes do not reach it.
void SkillManager::StopSkill() {
    // The pointer is cleared before End runs, so whatever End sets off finds no current skill and
    // cannot end it a second time.
    if (Skill* skill = std::exchange(m_CurSkill, nullptr)) skill->End();
}

void SkillManager::OnDead() {
    StopSkill();
    if (m_ProjectileManager) m_ProjectileManager->ForceDelProjectile();
}

void SkillManager::OnDestroy() {
    if (m_ProjectileManager) m_ProjectileManager->ForceDelProjectile();
    // Goes to all kinds, not just the current one, since any of them may hold something from an
    // earlier use.
    for (const auto& skill : m_listSkill) skill->OnDestroy();
}

void SkillManager::SetPause(bool bPause) {
    if (m_ProjectileManager) m_ProjectileManager->SetPause(bPause);
}

bool SkillManager::IsSkillActive() const { return m_CurSkill && m_CurSkill->IsActive(); }

const SkillInfo* SkillManager::GetCurSkillInfo() const {
    return m_CurSkill ? m_CurSkill->GetSkillInfo().get() : nullptr;
}

GameItemInfo* SkillManager::GetCurUseGameItem() const { return m_CurSkill ? m_CurSkill->GetGameItem().get() : nullptr; }

template <class Event>
bool SkillManager::Forward(const AniEventInfo& eventInfo, void (Skill::*handler)(const Event&)) {
    // An event of another type is refused like a missing skill. The call through the member
    // pointer is still virtual and reaches the kind's own override.
    const auto* event = dynamic_cast<const Event*>(&eventInfo);
    if (!m_CurSkill || !event) return false;
    (m_CurSkill->*handler)(*event);
    return true;
}

bool SkillManager::OnAttack_Hit(const AniEventInfo& eventInfo) { return Forward(eventInfo, &Skill::OnAttack_Hit); }

bool SkillManager::OnAttack_RuneEffect(const AniEventInfo& eventInfo) {
    return Forward(eventInfo, &Skill::OnAttack_RuneEffect);
}

bool SkillManager::OnAttack_AttackTrail(const AniEventInfo& eventInfo) {
    return Forward(eventInfo, &Skill::OnAttack_AttackTrail);
}

// The event carries nothing that is used here, so its type is not checked.
bool SkillManager::OnAttack_MoveStart(const AniEventInfo&) {
    if (!m_CurSkill) return false;
    m_CurSkill->OnAttack_MoveStart();
    return true;
}
