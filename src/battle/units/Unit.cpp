/*
 * Holds what units of different kinds share: a stat record, animation, effects, a model and
 * optional movement. `OnCreated` builds the parts and `OnFirstFrame` sets them up and spawns the
 * unit; until it is ready, the base `OnUpdate` and `OnPause` do nothing. HP, names and items are
 * read through the record, with neutral answers when there is none. Placement goes through the
 * move manager if one exists and otherwise straight to the scene node.
 */
#include "battle/units/Unit.h"

#include "battle/ai/AI.h"
#include "battle/buffs/BuffManager.h"
#include "battle/movement/MoveManager.h"
#include "battle/units/UnitAnimationEvent.h"
#include "data/CorvaneDataManager.h"
#include "foundation/helpers/BitwiseOperation.h"
#include "foundation/helpers/GlobalFuntion.h"
#include "player/items/GameItemInfo.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/models/ModelControl.h"

using engine::Vec3;

QUORVI_COMPONENT(Unit);

Unit::Unit() = default;
// Defined here, where the managers are complete types: the header only declares them, and
// `unique_ptr` needs the full type to delete.
Unit::~Unit() = default;

void Unit::OnCreated() {
    m_CUID = GlobalFuntion::GetCreateCUID();
    // Virtual, so it is called from here and not from the constructor, where the overrides of
    // derived classes would not run yet.
    CreateManager();
    m_ModelControl = &GetNode().GetOrAdd<ModelControl>();
    m_ModelControl->Init(*this);
}

void Unit::CreateManager() {
    m_AnimationManager = std::make_unique<AnimationManager>();
    m_EffectManager = std::make_unique<EffectManager>();
    m_EffectManager->Init(*this);
}

void Unit::OnFirstFrame() {
    InitManager();
    // Ready first, so that the unit can take the buffs of its own spawn skill.
    m_bReady = true;
    OnSpawn();
}

void Unit::InitManager() { m_AnimationManager->Init(*this, GetNode(), CreateAniEvent()); }

std::unique_ptr<UnitAnimationEvent> Unit::CreateAniEvent() const { return std::make_unique<UnitAnimationEvent>(); }

void Unit::InitState() {
    // `m_bReady` is left as it is: the parts set up on the first frame remain in use.
    m_bPause = m_bDead = m_bDeadHide = m_bRevival = false;
    if (m_MoveManager) m_MoveManager->EnabelNav(false);
    if (m_ModelControl) m_ModelControl->SetModelVisibility(1);
}

void Unit::OnUpdate(GameModePhase) {
    if (!m_bReady) return;
    m_AnimationManager->OnUpdate();
    if (m_UnitInfo) m_UnitInfo->OnUpdate(*this);
}

void Unit::OnPostUpdate() { m_EffectManager->OnUpdate(); }

void Unit::OnPause(bool bPause) {
    if (!m_bActive || !m_bReady) return;
    m_bPause = bPause;
    m_AnimationManager->PlaySpeed(bPause ? 0 : 1);
    m_EffectManager->SetPause(bPause);
}

void Unit::OnRevival() {
    // Alive again but still marked as reviving, so nearest-unit searches from an owner pass over
    // it until `SetRevival`.
    m_bRevival = true;
    m_bDead = false;
}

void Unit::OnLevelUp(int nextLevel) {
    // The level changes first, so that the fill works from the new level's stats.
    m_UnitInfo->ChangeLevel(nextLevel);
    m_UnitInfo->FillHp();
}

void Unit::SetUnitInfo(std::shared_ptr<UnitInfo> unitInfo) {
    m_UnitInfo = std::move(unitInfo);
    SetSacle(m_UnitInfo->GetUnitScale());
    m_UnitInfo->InitInfo();
}

std::shared_ptr<CharacterModelInfo> Unit::GetCharacterModelInfo() const {
    return m_UnitInfo ? m_UnitInfo->GetCharacterModelInfo() : nullptr;
}

std::string Unit::GetUnitViewName() const { return m_UnitInfo ? m_UnitInfo->GetUnitViewName() : std::string(); }

// A maximum of 0, as without a record, gives 0 instead of a division by zero.
float Unit::GetUnitHpRate() const { return GetMaxHp() > 0 ? static_cast<float>(GetCurHp() / GetMaxHp()) : 0; }

void Unit::AddBuffAbilities(AbilityInfo& total) {
    if (const BuffManager* buffs = GetBuffManager()) buffs->UpdateBuffAbilityInfo(total);
}

void Unit::SetGameItem(const std::shared_ptr<GameItemInfo>& item, bool bUse) {
    if (!item) return;
    if (m_UnitInfo) m_UnitInfo->SetGameItem(item, bUse);
    // The glow is switched even when there is no record to hold the item.
    if (item->GetGameItemType() == GAT_HOLYBULLET) ShowHolyBulletEffect(HBEU_GameItem, bUse);
}

std::shared_ptr<GameItemInfo> Unit::GetGameItem(GAMEITEM_TYPE type) const {
    return m_UnitInfo ? m_UnitInfo->GetGameItem(type) : nullptr;
}

// Each source has its own bit, so ending one leaves the glow on while another is still set.
void Unit::ShowHolyBulletEffect(HollyBulletEffectUse eUseType, bool bUse) {
    (bUse ? BitwiseOperation::SetBitSet : BitwiseOperation::ClearBitSet)(m_nShowHollyBulletEffect, eUseType);
    ShowHolyBulletEffect();
}

// Runs on enabling as well, so it first checks that the glow is not already playing before it
// creates one.
void Unit::ShowHolyBulletEffect() {
    constexpr std::string_view kGlow = "FX_holybullet";
    if (m_nShowHollyBulletEffect == 0) {
        m_EffectManager->StopEffect(kGlow);
    } else if (!m_EffectManager->IsEffectPlay(kGlow)) {
        m_EffectManager->CreateEffect(kGlow);
    }
}

float Unit::GetHolyBulletMoveFactor() const {
    const BuffManager* buffs = GetBuffManager();
    const bool holy = GetGameItem(GAT_HOLYBULLET) || (buffs && buffs->IsBuffHollyBullet());
    return holy ? CorvaneDataManager::TuningFloat("IngameHolyBulletMoveSpeed") : 1;
}

void Unit::InitMoveData(const Vec3& position, const Vec3& direction) {
    // The node is set directly even when there is a move manager, which is then given the same
    // place and stopped.
    GetNode().SetPosition(position);
    GetNode().SetRotation(engine::Facing(direction));
    if (!m_MoveManager) return;
    m_MoveManager->InitMove(position, direction);
    m_MoveManager->ForceMoveStop();
}

void Unit::SetPosition(const Vec3& position) {
    m_MoveManager ? m_MoveManager->SetForceMove(position) : GetNode().SetPosition(position);
}

void Unit::SetDirection(const Vec3& direction) {
    m_MoveManager ? m_MoveManager->SetForceRotate(direction) : GetNode().SetRotation(engine::Facing(direction));
}

void Unit::SetNavMesh() {
    if (m_MoveManager) m_MoveManager->SetNavMesh();
}

void Unit::SetSacle(float scale) {
    m_fScale = scale;
    GetNode().SetLocalScale(Vec3(scale));
    if (m_MoveManager) m_MoveManager->ResetColScale();
}

// Without a move manager the unit counts as a point in distance searches.
float Unit::GetColRadius() const { return m_MoveManager ? m_MoveManager->GetColRadius() : 0; }

float Unit::GetColHeight() const { return m_MoveManager ? m_MoveManager->GetColHeight() : 0; }

void Unit::SetSpeed(float speed) { m_AnimationManager->PlaySpeed(speed); }

ModelControl* Unit::GetModelControl() const { return m_ModelControl; }

void Unit::DelTargetUnit(const Unit* unit) {
    if (AI* ai = GetAI()) ai->DelUnit(unit);
}

// Without an AI a unit has neither enemies nor allies.
bool Unit::CheckEnemyUnit(const Unit* unit) const { return GetAI() && GetAI()->CheckEnemyUnit(unit); }

bool Unit::CheckAllyUnit(const Unit* unit) const { return GetAI() && GetAI()->CheckAllyUnit(unit); }
