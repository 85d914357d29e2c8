#pragma once

#include <memory>
#include <string_view>

#include "battle/GameModePhase.h"
#include "battle/UnitMode.h"
#include "player/stats/UnitInfo.h"
#include "presentation/PresentedUnit.h"

class AI;
class AnimationManager;
class BuffManager;
class EffectManager;
class MoveManager;
class SkillManager;
class StateManager;
class UnitAnimationEvent;
struct HitInfo;

/// A character in the scene, with its stat record, animation, effects and model. `Actor` is one that fights.
/// Give it a record before its first frame, and call `OnUpdate` and `OnPostUpdate` each frame: it does not tick itself.
class Unit : public PresentedUnit, private UnitInfoOwner {
public:
    Unit();
    ~Unit() override;

    UNIT_TYPE GetUnitType() const override { return UT_NONE; }
    virtual UNIT_DETAIL_TYPE GetUnitDetailType() const { return m_eUnitDetailType; }
    int GetCUID() const { return m_CUID; }
    engine::Node* GetTrans() const { return &GetNode(); }

    /// Makes it as good as new, but for its record and its buffs.
    virtual void InitState();
    virtual void OnUpdate(GameModePhase phase);
    virtual void OnPostUpdate();
    /// Nothing for a unit that is not active or not ready.
    virtual void OnPause(bool bPause);

    virtual void OnSpawn() {}
    virtual void OnDeSpawn() {}
    virtual void OnDead(const HitInfo&) {}
    virtual void OnHide() {}
    /// Its pool is taking it back.
    virtual void OnPark() {}
    virtual void OnRevival();
    /// The revival is over.
    void SetRevival() { m_bRevival = false; }
    virtual void OnLevelUp(int nextLevel);

    virtual void OnHit(const HitInfo&) {}
    virtual void OnDotHit(Unit* /*attacker*/, double /*damage*/) {}
    /// An ally was hit.
    virtual void OnHitAlarm(Unit* /*unit*/, Unit* /*attacker*/) {}
    virtual void OnHeal(double /*heal*/, std::string_view /*effectName*/) {}
    virtual void OnBuff(const HitInfo&) {}

    bool IsReady() const { return m_bReady; }
    bool IsDead() const final { return m_bDead; }
    /// Whether it is done with, and waits for its pool.
    bool IsDeadHide() const { return m_bDeadHide; }
    bool IsRevival() const { return m_bRevival; }
    bool IsPause() const final { return m_bPause; }

    /// Also takes the record's scale, and fills HP.
    virtual void SetUnitInfo(std::shared_ptr<UnitInfo> unitInfo);
    UnitInfo* GetUnitInfo() const { return m_UnitInfo.get(); }
    /// The record as that kind, for one who shares it; none when it is of another.
    template <class Kind>
    std::shared_ptr<Kind> GetUnitInfoAs() const {
        return std::dynamic_pointer_cast<Kind>(m_UnitInfo);
    }
    std::shared_ptr<CharacterModelInfo> GetCharacterModelInfo() const override;
    std::string GetUnitViewName() const override;
    virtual double GetCurHp() const { return m_UnitInfo ? m_UnitInfo->GetCurHp() : 0; }
    virtual double GetMaxHp() const { return m_UnitInfo ? m_UnitInfo->GetMaxHp() : 0; }
    float GetUnitHpRate() const;

    /// Takes a battle item into use or out of it.
    void SetGameItem(const std::shared_ptr<GameItemInfo>& item, bool bUse);
    std::shared_ptr<GameItemInfo> GetGameItem(GAMEITEM_TYPE type) const;
    /// The unit glows as long as any source is in use.
    void ShowHolyBulletEffect(HollyBulletEffectUse eUseType, bool bUse) final;
    /// How much faster holy bullets, as an item or a buff, make it run; 1 without them.
    float GetHolyBulletMoveFactor() const;

    /// Puts it there, standing still.
    void InitMoveData(const engine::Vec3& position, const engine::Vec3& direction);
    void SetPosition(const engine::Vec3& position);
    void SetDirection(const engine::Vec3& direction);
    void SetNavMesh();
    void SetSacle(float scale);
    float GetScale() const { return m_fScale; }
    float GetColRadius() const final;
    float GetColHeight() const final;
    /// The animation's speed.
    virtual void SetSpeed(float speed);

    void SetAdventureMode(UnitModeLink mode) { m_getAdventureMode = std::move(mode); }
    /// None outside a battle.
    UnitMode* GetAdventureMode() const { return m_getAdventureMode.Get(); }
    virtual void SetMasterUnit(Unit*) {}
    virtual Unit* GetMasterUnit() const { return nullptr; }
    /// Meets another unit, and takes it for an enemy, an ally or neither.
    virtual void AddTargetUnit(Unit*) {}
    void DelTargetUnit(const Unit* unit);
    bool CheckEnemyUnit(const Unit* unit) const;
    bool CheckAllyUnit(const Unit* unit) const;

    AnimationManager* GetAnimationManager() const { return m_AnimationManager.get(); }
    EffectManager* GetEffectManager() const { return m_EffectManager.get(); }
    ModelControl* GetModelControl() const final;
    /// Only actors have these.
    MoveManager* GetMoveManager() const { return m_MoveManager.get(); }
    virtual StateManager* GetStateManager() const { return nullptr; }
    virtual BuffManager* GetBuffManager() const { return nullptr; }
    virtual SkillManager* GetSkillManager() const { return nullptr; }
    virtual AI* GetAI() const { return nullptr; }

    /// In play: taken from its pool and not hidden.
    bool m_bActive = false;

protected:
    void OnCreated() override;
    void OnEnabled() override { ShowHolyBulletEffect(); }
    void OnFirstFrame() override;

    /// Makes its parts, when the component is created.
    virtual void CreateManager();
    /// Sets them up, on its first frame.
    virtual void InitManager();
    virtual std::unique_ptr<UnitAnimationEvent> CreateAniEvent() const;

    std::unique_ptr<AnimationManager> m_AnimationManager;
    std::unique_ptr<EffectManager> m_EffectManager;
    std::unique_ptr<MoveManager> m_MoveManager;
    engine::Handle<ModelControl> m_ModelControl;
    std::shared_ptr<UnitInfo> m_UnitInfo;
    UNIT_DETAIL_TYPE m_eUnitDetailType = UDT_NONE;
    bool m_bDead = false, m_bDeadHide = false;

private:
    void AddBuffAbilities(AbilityInfo& total) final;
    void ShowHolyBulletEffect();

    int m_CUID = 0;
    UnitModeLink m_getAdventureMode;
    /// A bit for each `HollyBulletEffectUse`.
    int m_nShowHollyBulletEffect = 0;
    float m_fScale = 1;
    bool m_bReady = false, m_bRevival = false, m_bPause = false;
};
