#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "player/stats/SkillInfo.h"

class AniEventInfo;
class GameItemInfo;
class ProjectilManager;
class Skill;
class Unit;

/// Runs an actor's skills, one at a time, and passes the animation's events on to the one that runs.
class SkillManager : public engine::Tracked {
public:
    SkillManager();
    ~SkillManager();

    /// Makes one skill object of each kind.
    void Init(Unit* owner);
    /// Ends the running skill and starts this one. A kind without a skill object starts nothing.
    void UseAttack(Unit* unitTarget, SkillInfoPtr skillInfo);
    void OnUpdate();
    void StopSkill();
    /// Ends the running skill and takes back all projectiles.
    void OnDead();
    void OnDestroy();
    /// Only projectiles need telling: skills stop with their unit's update.
    void SetPause(bool bPause);

    Skill* GetSkill(SKILL_DETAIL_TYPE eType) const;
    bool IsSkillActive() const;
    const SkillInfo* GetCurSkillInfo() const;
    GameItemInfo* GetCurUseGameItem() const;

    /// Each answers false, and does nothing, when no skill is current.
    bool OnAttack_Hit(const AniEventInfo& eventInfo);
    bool OnAttack_RuneEffect(const AniEventInfo& eventInfo);
    bool OnAttack_MoveStart(const AniEventInfo& eventInfo);
    bool OnAttack_AttackTrail(const AniEventInfo& eventInfo);

private:
    template <class Event>
    bool Forward(const AniEventInfo& eventInfo, void (Skill::*handler)(const Event&));

    std::unique_ptr<ProjectilManager> m_ProjectileManager;
    std::vector<std::unique_ptr<Skill>> m_listSkill;
    Skill* m_CurSkill = nullptr;
};
